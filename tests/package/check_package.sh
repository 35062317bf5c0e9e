#!/usr/bin/env bash
# The Debian package as a player's machine would have it: unpacked into a
# scratch root with dpkg -x, the installed game and runner start and tell
# their version, the desktop entry, the AppStream data and the package pass
# their validators and lintian without errors or warnings, the screenshots the
# AppStream data shows are in the package, both programs pass hardening-check,
# and the manual page renders without warnings.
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
# appstream_clean FILE: AppStream data with no remark at all, down to the
# pedantic hints, which appstreamcli reports but passes even with --strict.
appstream_clean() {
  local out
  out=$(appstreamcli validate --pedantic --strict --no-net "$1" 2>&1)
  local status=$?
  echo "$out"
  [[ $status -eq 0 ]] && ! grep -qE '^[EWIP]: ' <<<"$out"
}
check "appstreamcli validate --pedantic" appstream_clean "$metainfo"
# The same data with a hint in it (an id in upper case) must not pass.
hinted=$root/hinted.metainfo.xml
sed 's|<id>\([^<]*\)</id>|<id>\1.Hinted</id>|' "$metainfo" >"$hinted"
appstream_clean "$hinted" >/dev/null && fail "the AppStream check passes a pedantic hint"
rm -f "$hinted"
# Lintian's warnings count too; its informational tags are shown but pass.
check "lintian" lintian --fail-on error,warning --display-info "$deb"

# The AppStream data and the package name one homepage, and every screenshot
# is published in its screenshots/ folder; the package holds each picture as
# a PNG of the size the AppStream data gives.
xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
homepage=$(xpath 'string(//url[@type="homepage"])')
[[ -n $homepage ]] || fail "the AppStream data gives no homepage"
[[ $(dpkg-deb --field "$deb" Homepage) == "$homepage" ]] ||
  fail "the package's Homepage is '$(dpkg-deb --field "$deb" Homepage)', not the AppStream data's '$homepage'"
shots=$root/usr/share/zenosphere/screenshots
images=$(xpath 'count(//screenshot/image)')
[[ $images -ge 1 ]] || fail "the AppStream data shows no screenshot"
for ((i = 1; i <= images; i++)); do
  url=$(xpath "string((//screenshot/image)[$i])")
  name=${url##*/}
  size="$(xpath "string((//screenshot/image)[$i]/@width)") x $(xpath "string((//screenshot/image)[$i]/@height)")"
  [[ $url == "${homepage%/}/screenshots/$name" ]] ||
    fail "the screenshot $url is not in the homepage's screenshots/ folder"
  [[ -s $shots/$name ]] || { fail "the screenshot $name is not in /usr/share/zenosphere/screenshots"; continue; }
  file "$shots/$name" | grep -q "PNG image data, $size," ||
    fail "the screenshot $name is not a $size PNG: $(file -b "$shots/$name")"
done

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
