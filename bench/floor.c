/* The least any converter must do: copy each source (name.txt) to its page (name.html) and make
 * the pages durable with one syncfs at the end.  Arguments are source files, or folders whose
 * .txt files are all copied.  With --by-rename, each page is copied into a new file that is then
 * renamed over the page, as a converter must do so that a killed run never leaves a page half
 * written: the least such a converter must do.
 * Run: floor [--by-rename] FILE_OR_FOLDER... */
#define _GNU_SOURCE
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

static char buffer[1 << 20];
static int byRename;

static int endsInTxt(const char* name) {
  size_t length = strlen(name);
  return length > 4 && strcasecmp(name + length - 4, ".txt") == 0;
}

static int copyToPage(const char* source) {
  size_t stem = strlen(source) - 4;
  char* page = malloc(stem + 6);
  if (!page) return -1;
  memcpy(page, source, stem);
  strcpy(page + stem, ".html");
  char* written = malloc(stem + 10);
  if (!written) return -1;
  sprintf(written, "%s%s", page, byRename ? ".tmp" : "");
  int in = open(source, O_RDONLY);
  int out = open(written, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  int result = in < 0 || out < 0 ? -1 : 0;
  ssize_t got;
  while (result == 0 && (got = read(in, buffer, sizeof buffer)) != 0) {
    if (got < 0 || write(out, buffer, (size_t)got) != got) result = -1;
  }
  if (result != 0) perror(page);
  if (in >= 0) close(in);
  if (out >= 0 && close(out) != 0) result = -1;
  if (result == 0 && byRename && rename(written, page) != 0) result = -1;
  free(written);
  free(page);
  return result;
}

static int copyFolder(const char* folder) {
  DIR* entries = opendir(folder);
  if (!entries) {
    perror(folder);
    return -1;
  }
  int result = 0;
  struct dirent* entry;
  while (result == 0 && (entry = readdir(entries)) != NULL) {
    if (!endsInTxt(entry->d_name)) continue;
    char* source = malloc(strlen(folder) + strlen(entry->d_name) + 2);
    if (!source) {
      result = -1;
      break;
    }
    sprintf(source, "%s/%s", folder, entry->d_name);
    result = copyToPage(source);
    free(source);
  }
  closedir(entries);
  return result;
}

int main(int argc, char* argv[]) {
  if (argc > 1 && strcmp(argv[1], "--by-rename") == 0) {
    byRename = 1;
    --argc;
    ++argv;
  }
  if (argc < 2) {
    fprintf(stderr, "usage: floor [--by-rename] FILE_OR_FOLDER...\n");
    return 2;
  }
  for (int i = 1; i < argc; ++i) {
    struct stat status;
    if (stat(argv[i], &status) != 0) {
      perror(argv[i]);
      return 1;
    }
    int result = S_ISDIR(status.st_mode) ? copyFolder(argv[i])
                 : endsInTxt(argv[i])    ? copyToPage(argv[i])
                                         : 0;
    if (result != 0) return 1;
  }
  int any = open(argv[1], O_RDONLY);
  if (any < 0 || syncfs(any) != 0) {
    perror("syncfs");
    return 1;
  }
  close(any);
  return 0;
}
