#!/usr/bin/env bash
# Builds the Debian package in build-release and checks it without installing it:
#   - the menu entry and the AppStream data pass desktop-file-validate and appstreamcli (strict, offline),
#     both as committed and as shipped inside the package, where the metainfo is also checked against the
#     desktop entry it launches, and the entry's command and icon name match the files shipped;
#   - the package's control fields (name, version, section, maintainer, dependencies found by
#     dpkg-shlibdeps, recommended fonts) and its exact list of files;
#   - the shipped game is a stripped executable whose libraries all resolve on this machine.
# Usage: packaging/check-package.sh [build-dir]   (default build-release; prints "package OK" and the time taken)
set -euo pipefail
start=$SECONDS
cd "$(dirname "$0")/.."
build=${1:-build-release}
app=org.example.skyvorn

fail() {
  echo "check-package: $*" >&2
  exit 1
}

bash scripts/install-deps
for tool in desktop-file-validate appstreamcli dpkg-shlibdeps dpkg-deb cpack; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps should install it)"
done

# desktop-file-validate exits 0 on warnings and hints; any output at all counts as a failure here.
validate_desktop() {
  local out
  out=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate failed: $out"
  [ -z "$out" ] || fail "desktop-file-validate reports: $out"
}

validate_desktop packaging/$app.desktop
appstreamcli validate --no-net --strict packaging/$app.metainfo.xml >/dev/null ||
  fail "metainfo: $(appstreamcli validate --no-net --strict packaging/$app.metainfo.xml 2>&1)"

# Only the game has to be built: nothing else is installed.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target skyvorn >/dev/null
rm -f "$build"/skyvorn_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
debs=("$build"/skyvorn_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one skyvorn_*.deb in $build, found: ${debs[*]}"
deb=${debs[0]}
[ "$(basename "$deb")" = "skyvorn_1.091_$(dpkg --print-architecture).deb" ] || fail "unexpected file name $deb"

field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
  local value
  value=$(field "$1")
  [ "$value" = "$2" ] || fail "$1 is '$value', expected '$2'"
}
expect_field Package skyvorn
expect_field Version 1.091
expect_field Section games
expect_field Maintainer "Skyvorn team <team@skyvorn.example.org>"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Recommends "fonts-wine, fonts-dejavu-core"
expect_field Homepage "https://skyvorn.example.org"
[ -n "$(field Description | sed -n 2p)" ] || fail "the description has no long text"

# Depends must come from dpkg-shlibdeps: versioned entries for the libraries the game links.
depends=$(field Depends)
IFS=',' read -ra entries <<<"$depends"
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo; do
  found=
  for entry in "${entries[@]}"; do
    [[ ${entry# } == "$lib (>= "*")" ]] && found=1
  done
  [ -n "$found" ] || fail "Depends lacks a versioned $lib: $depends"
done

# Exactly these files, nothing more (directories aside).
expected=$(
  cat <<LIST
./usr/bin/skyvorn
./usr/share/applications/$app.desktop
./usr/share/icons/hicolor/256x256/apps/$app.png
./usr/share/icons/hicolor/scalable/apps/$app.svg
./usr/share/metainfo/$app.metainfo.xml
LIST
)
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
[ "$actual" = "$expected" ] || fail "package files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
grep -Eq '^-rwxr-xr-x root/root .* \./usr/bin/skyvorn$' <<<"$listing" ||
  fail "usr/bin/skyvorn is not an executable owned by root"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

validate_desktop "$root/usr/share/applications/$app.desktop"
grep -qx 'Exec=skyvorn' "$root/usr/share/applications/$app.desktop" || fail "the menu entry does not start skyvorn"
grep -qx "Icon=$app" "$root/usr/share/applications/$app.desktop" || fail "the menu entry names another icon"
# validate-tree also checks that the desktop entry the metainfo launches is in the tree.
appstreamcli validate-tree --no-net --strict "$root" >/dev/null ||
  fail "installed tree: $(appstreamcli validate-tree --no-net --strict "$root" 2>&1)"

# The PNG icon is 256 x 256 pixels (width and height are the big-endian words at bytes 16 and 20).
png="$root/usr/share/icons/hicolor/256x256/apps/$app.png"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the 256x256 icon is not a PNG"
[ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')" = "0 0 1 0 0 0 1 0" ] || fail "the PNG icon is not 256x256"

bin="$root/usr/bin/skyvorn"
sections=$(readelf -S "$bin")
grep -q '\.symtab' <<<"$sections" && fail "usr/bin/skyvorn is not stripped"
missing=$(ldd "$bin" | grep 'not found' || true)
[ -z "$missing" ] || fail "unresolved libraries: $missing"

echo "package OK: $deb ($(du -k "$deb" | cut -f1) KiB) in $((SECONDS - start)) s"
