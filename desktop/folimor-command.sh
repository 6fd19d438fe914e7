#!/bin/sh
# The folimor command.  It starts the program in ../lib/folimor/ (seen from this command's own
# folder) with each relative path made whole against the current folder, as a command on the
# PATH is expected to take it; the program started itself takes relative paths from its own
# folder.  Empty arguments, which count as none, stay as they are, and so does an option given
# alone: --help, -h, --version.
here=$(dirname -- "$(readlink -f -- "$0")")
program=${here%/*}/lib/folimor/folimor
if [ $# -eq 1 ]; then
  case $1 in
    --help | -h | --version) exec "$program" "$1" ;;
  esac
fi
folder=${PWD%/}
for argument in "$@"; do
  shift
  case $argument in
    "" | /*) ;;
    .) argument=${folder:-/} ;;
    ./*) argument=$folder/${argument#./} ;;
    *) argument=$folder/$argument ;;
  esac
  set -- "$@" "$argument"
done
exec "$program" "$@"
