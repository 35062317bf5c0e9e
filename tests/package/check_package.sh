#!/usr/bin/env bash
# The Debian package as a player's machine would have it: unpacked into a
# scratch root with dpkg -x, the installed game and runner start and tell
# their version, the desktop entry, the AppStream data and the package pass
# their validators and lintian without errors, both programs pass
# hardening-check, and the manual page renders without warnings.
#
# usage: check_package.sh PACKAGE.deb APP_ID
set -uo pipefail
deb=$1
app_id=$2
root=$(mktemp -d "${TMPDIR:-/tmp}/zeno_package.XXXXXX")
status=0
trap 'if [[ $status -eq 0 ]]; then rm -rf "$root"; else echo "kept for a look: $root"; fi' EXIT

fail() {
  echo "FAIL: $*"
  status=1
}

# check NAME COMMAND...: runs COMMAND, shows what it said, and counts a failure.
check() {
  local name=$1
  shift
  local out
  if out=$("$@" 2>&1); then
    echo "ok: $name"
  else
    fail "$name"
  fi
  [[ -n $out ]] && sed 's/^/    /' <<<"$out"
}

[[ -f $deb ]] || { echo "FAIL: no package at $deb (make deb builds it)"; exit 1; }
dpkg -x "$deb" "$root" || { echo "FAIL: dpkg -x could not unpack $deb"; exit 1; }
version=$(dpkg-deb --field "$deb" Version)

for program in zenosphere zenosphere-headless; do
  exe=$root/usr/games/$program
  [[ -x $exe ]] || fail "$program is not installed in /usr/games"
  said=$("$exe" --version 2>&1)
  [[ $said == "$program $version" ]] || fail "$program --version says '$said', not '$program $version'"
  # Debian 12's C start-up files carry no control-flow (CET) marks, so no
  # program linked there can have them; every other check counts.
  check "hardening-check $program" hardening-check --nocfprotection "$exe"
done

desktop=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
check "desktop-file-validate" desktop-file-validate "$desktop"
check "appstreamcli validate" appstreamcli validate --no-net "$metainfo"
check "lintian" lintian --fail-on error "$deb"

# The launcher named by the desktop entry is in the package, runs the game and
# makes its folder: in $XDG_DATA_HOME when that is an absolute path, else in
# ~/.local/share.
launcher=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop" | head -n 1)
[[ -x $root$launcher ]] || fail "the desktop entry's launcher $launcher is not in the package"
for data_home in "$root/data" "" "relative"; do
  rm -rf "${root:?}/data" "${root:?}/home"
  made=${data_home:-$root/home/.local/share}
  [[ $made == /* ]] || made=$root/home/.local/share
  said=$(cd "$root" && HOME=$root/home XDG_DATA_HOME=$data_home "$root$launcher" --version 2>&1)
  [[ $said == "zenosphere $version" ]] || fail "the launcher ran '$said', not the game"
  [[ -d $made/zenosphere ]] || fail "with XDG_DATA_HOME='$data_home' the launcher made no $made/zenosphere"
done
[[ ! -e $root/relative ]] || fail "the launcher used a relative XDG_DATA_HOME"

[[ -s $root/usr/share/icons/hicolor/scalable/apps/zenosphere.svg ]] || fail "no scalable icon"
for size in 16 32 48 256; do
  icon=$root/usr/share/icons/hicolor/${size}x$size/apps/zenosphere.png
  [[ -s $icon ]] || fail "no ${size}x$size icon"
  file "$icon" | grep -q "$size x $size" || fail "the ${size}x$size PNG icon has other dimensions"
done

warnings=$(MANWIDTH=80 man --warnings -l "$root/usr/share/man/man6/zenosphere.6.gz" 2>&1 >/dev/null)
[[ -z $warnings ]] || fail "the manual page renders with warnings: $warnings"
[[ $(readlink "$root/usr/share/man/man6/zenosphere-headless.6.gz") == zenosphere.6.gz ]] ||
  fail "the runner's manual page does not lead to zenosphere.6"
for doc in README.md NOTICE copyright changelog.gz; do
  [[ -s $root/usr/share/doc/zenosphere/$doc ]] || fail "no $doc in /usr/share/doc/zenosphere"
done

# Every picture the installed README shows is installed where its link points.
docdir=$root/usr/share/doc/zenosphere
while read -r picture; do
  [[ -s $docdir/$picture ]] || fail "the README shows $picture, which is not in /usr/share/doc/zenosphere"
done < <(grep -o '](docs/[^)]*)' "$docdir/README.md" | sed 's/^](//; s/)$//')

[[ $status -eq 0 ]] && echo "The package installs, runs and passes its checks."
exit $status
