#!/usr/bin/env bash
# The desktop's launcher starts the game in ~/.local/share/zenosphere, or in
# $XDG_DATA_HOME/zenosphere: with $HOME unset, empty, relative or the root it
# takes the home from the password database instead, and with no usable home
# at all (none, or one at the root or not there) it leaves the game in the
# folder it was started from. It never makes /.local. The game is a stand-in
# that prints its folder and arguments; the password database is a stand-in
# getent.
#
# usage: desktop_launcher_test.sh ZENOSPHERE ZENOSPHERE-HEADLESS
set -uo pipefail
launcher_source=$(dirname "$(realpath "$0")")/../../packaging/zenosphere-desktop.in
work=$(realpath "$(mktemp -d "${TMPDIR:-/tmp}/zeno_launcher.XXXXXX")")
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  exit 1
}

mkdir -p "$work/libexec" "$work/bin" "$work/home" "$work/passwd_home" "$work/start"
sed 's|@ZENO_LAUNCHER_TO_GAME@|stand-in-game|' "$launcher_source" >"$work/libexec/launcher"
cat >"$work/libexec/stand-in-game" <<'EOF'
#!/bin/sh
pwd -P
echo "$@"
EOF
# The password database's entry for the user, when $work/passwd holds one.
cat >"$work/bin/getent" <<EOF
#!/bin/sh
cat "$work/passwd" 2>/dev/null || exit 2
EOF
chmod +x "$work/libexec/launcher" "$work/libexec/stand-in-game" "$work/bin/getent"

root_data_existed=false
[[ -e /.local ]] && root_data_existed=true
data=.local/share/zenosphere

# $HOME ("-" unset), the password database's home ("-" no entry),
# $XDG_DATA_HOME ("-" unset), and the folder the game starts in.
cases=(
  "$work/home|$work/passwd_home|-|$work/home/$data"
  "$work/home|$work/passwd_home|$work/xdg|$work/xdg/zenosphere"
  "$work/home|$work/passwd_home|relative|$work/home/$data"
  "-|$work/passwd_home|-|$work/passwd_home/$data"
  "|$work/passwd_home|-|$work/passwd_home/$data"
  "relative|$work/passwd_home|-|$work/passwd_home/$data"
  "/|$work/passwd_home|-|$work/passwd_home/$data"
  "$work/missing|$work/passwd_home|-|$work/missing/$data"
  "-|-|-|$work/start"
  "||-|$work/start"
  "-||-|$work/start"
  "-|/|-|$work/start"
  "-|$work/missing|-|$work/start"
)
for case in "${cases[@]}"; do
  IFS='|' read -r home passwd_home xdg expected <<<"$case"
  said="HOME '$home', home '$passwd_home', XDG_DATA_HOME '$xdg'"
  said=${said//"$work"\//}
  rm -rf "$work/passwd" "$work/home/.local" "$work/passwd_home/.local" "$work/xdg" "$work/missing"
  [[ $passwd_home != - ]] && echo "player:x:1000:1000::$passwd_home:/bin/sh" >"$work/passwd"
  settings=(-u HOME -u XDG_DATA_HOME "PATH=$work/bin:$PATH")
  [[ $home != - ]] && settings+=("HOME=$home")
  [[ $xdg != - ]] && settings+=("XDG_DATA_HOME=$xdg")
  output=$(cd "$work/start" && env "${settings[@]}" "$work/libexec/launcher" --window 2>&1) ||
    fail "$said: the launcher failed: $output"
  [[ $output == "$expected"$'\n'"--window" ]] ||
    fail "$said: the game ran with: $output"
  echo "$said: the game runs in ${expected#"$work"/}"
done
[[ $root_data_existed == false && -e /.local ]] && fail "the launcher made /.local"
echo "the launcher never made /.local"
