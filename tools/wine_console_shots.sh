#!/usr/bin/env bash
# Pictures of the Windows program's console under Wine, for a person to look
# at: the trace's colours in code page 437 (the English console, after choice
# 0) and 936 (the Chinese one), on Wine's console with the legacy palette, and
# a palindrome's trace whose stack fills its lines (the console's last column
# left free: no blank row after a line as wide as the window).
# Needs tools/test_windows.sh to have run once (build-win/sqstack.exe and its
# Wine prefix); installs Xvfb, ImageMagick, xdotool and a Chinese font.
# Writes build-win/console-shots/*.png.
#   tools/wine_console_shots.sh
set -euo pipefail
cd "$(dirname "$0")/.."

source tools/ensure_packages.sh
ensure_packages xvfb imagemagick xdotool fonts-wqy-microhei

[[ -x build-win/sqstack.exe && -f build-win/wineprefix/system.reg ]] ||
    { echo "run tools/test_windows.sh first: it builds build-win/sqstack.exe and its Wine prefix" >&2; exit 1; }
out=build-win/console-shots
mkdir -p "$out"
# A copy of the prefix, so that the font chosen here stays out of the tests'.
prefix=$(mktemp -d)
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true; rm -rf "$prefix"' EXIT
cp -a build-win/wineprefix/. "$prefix"
export WINEPREFIX=$prefix WINEDEBUG=-all DISPLAY=:77
Xvfb :77 -screen 0 1280x900x24 >/dev/null 2>&1 &
xvfb=$!
sleep 2
# The console draws Chinese with a font that has it.
wine reg add 'HKCU\Console' /v FaceName /d "WenQuanYi Micro Hei Mono" /f >/dev/null 2>&1
wineserver -w

# shot LOCALE NAME LINE...: the program traced in a console under LOCALE,
# the LINEs typed, then a picture of the screen.
shot() {
    local locale=$1 name=$2 window
    shift 2
    (cd build-win && LANG=$locale LC_ALL=$locale wineconsole sqstack.exe --trace >/dev/null 2>&1) &
    sleep 6
    window=$(xdotool search --onlyvisible --name "" | tail -n 1)
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    for line in "$@"; do
        xdotool type --window "$window" --delay 80 "$line"
        xdotool key --window "$window" Return
        sleep 1.5
    done
    sleep 2
    import -window root "$out/$name.png"
    wineserver -k 2>/dev/null || true
    sleep 1
}

shot C.UTF-8 cp437-hanoi 0 11 3
shot C.UTF-8 cp437-queens 0 14 4
shot zh_CN.GBK cp936-hanoi 11 3
shot zh_CN.GBK cp936-queens 14 4
shot C.UTF-8 cp437-palindrome 0 7 abcdefghijklmnopqrstuvwxyza
shot zh_CN.GBK cp936-palindrome 7 abcdefghijklmnopqrstuvwxyza
ls "$out"
