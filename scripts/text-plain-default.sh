# Sourced by scripts/install.sh and scripts/uninstall.sh: which program opens text files
# (text/plain) for the user who runs them, and the line in the user's mimeapps.list that keeps
# that program the one, once Folimor also offers to open text files.

# The user's own list of default programs, which GLib and xdg-mime read before anything else.
user_mimeapps_list() {
  printf '%s\n' "${XDG_CONFIG_HOME:-$HOME/.config}/mimeapps.list"
}

# The desktop entry that opens text/plain, as GLib (gio) and xdg-mime each tell it, on one line:
# "GIO XDG", a dash for a tool that is missing or names none.
text_plain_defaults() {
  local by_gio="" by_xdg_mime=""
  if command -v gio >/dev/null; then
    by_gio=$(LC_ALL=C gio mime text/plain 2>/dev/null |
      sed -n 's/^Default application for .*: //p')
  fi
  if command -v xdg-mime >/dev/null; then
    by_xdg_mime=$(xdg-mime query default text/plain 2>/dev/null || true)
  fi
  printf '%s %s\n' "${by_gio:--}" "${by_xdg_mime:--}"
}

# Whether FILE names a default program for text/plain.
names_text_plain_default() {
  [ -f "$1" ] && awk '/^\[/ { defaults = ($0 == "[Default Applications]") }
                      defaults && /^text\/plain=/ { found = 1 }
                      END { exit !found }' "$1"
}

# Rewrites FILE through the awk program given after it (with awk's own options before it), into
# a new file beside it that takes its place: the old one stays whole should anything fail.
rewrite_with_awk() {
  local file=$1
  shift
  cp -p -- "$file" "$file.folimor-new"
  awk "$@" "$file" >"$file.folimor-new"
  mv -f -- "$file.folimor-new" "$file"
}

# Adds LINE to the [Default Applications] section of FILE, making the section, or the file, where
# there is none.
add_default_line() {
  local file=$1 line=$2
  if [ -f "$file" ] && grep -qx '\[Default Applications\]' "$file"; then
    rewrite_with_awk "$file" -v line="$line" \
      '{ print } $0 == "[Default Applications]" && !done { print line; done = 1 }'
  else
    if [ -s "$file" ] && [ -n "$(tail -c 1 "$file")" ]; then echo >>"$file"; fi
    printf '[Default Applications]\n%s\n' "$line" >>"$file"
  fi
}

# Takes LINE out of the [Default Applications] section of FILE again, if it is still there.
remove_default_line() {
  local file=$1 line=$2
  [ -f "$file" ] || return 0
  rewrite_with_awk "$file" -v line="$line" \
    '/^\[/ { defaults = ($0 == "[Default Applications]") }
     defaults && $0 == line && !done { done = 1; next }
     { print }'
}
