#!/usr/bin/env bash
# Builds the Debian package in build-release and checks it without installing it:
#   - lintian reports nothing at all on it, info and pedantic tags included;
#   - the menu entry and the AppStream data pass desktop-file-validate and appstreamcli (strict, offline),
#     both as committed and as shipped inside the package, where the metainfo is also checked against the
#     desktop entry it launches, and the entry's command and icon name match the files shipped;
#   - the saved-game file type: *.vkn resolves to application/x-skyvorn-save and that type to the menu entry
#     in MIME and desktop databases built from the shipped files alone;
#   - the package's control fields (name, version, section, maintainer, dependencies found by
#     dpkg-shlibdeps, the fonts it depends on, Qt's translations it recommends) and its exact list of files;
#   - the copyright file carries LICENSE's terms and the changelog's latest entry is this version;
#   - the shipped game is a stripped executable in /usr/games whose libraries all resolve on this machine;
#   - the package is reproducible: the last commit, cloned twice to different folders, under umask 022 and 077,
#     with the files' times of the checkout and of another day, built without SOURCE_DATE_EPOCH and with it
#     set to the commit's time, gives two packages that cmp finds identical (two builds of the game, a few
#     minutes on two cores).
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

bash scripts/install-deps package
for tool in desktop-file-validate appstreamcli dpkg-shlibdeps dpkg-deb dpkg-parsechangelog cpack lintian \
  update-mime-database update-desktop-database git cmp; do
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

# Only the game and its compressed manual page and changelog have to be built: nothing else is installed.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j2 --target skyvorn skyvorn_docs >/dev/null
rm -f "$build"/skyvorn_*.deb
(cd "$build" && umask 022 && cpack -G DEB >cpack.log 2>&1) || fail "cpack failed:"$'\n'"$(cat "$build/cpack.log")"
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
expect_field Recommends "qt6-translations-l10n"
expect_field Homepage "https://skyvorn.example.org"
[ -n "$(field Description | sed -n 2p)" ] || fail "the description has no long text"

# Depends names the game's fonts, whose metrics the layouts are made for, and what dpkg-shlibdeps found:
# versioned entries for the libraries the game links.
depends=$(field Depends)
IFS=',' read -ra entries <<<"$depends"
for font in fonts-wine fonts-dejavu-core; do
  found=
  for entry in "${entries[@]}"; do
    [ "${entry# }" = "$font" ] && found=1
  done
  [ -n "$found" ] || fail "Depends lacks $font: $depends"
done
for lib in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libjpeg62-turbo libfontconfig1; do
  found=
  for entry in "${entries[@]}"; do
    [[ ${entry# } == "$lib (>= "*")" ]] && found=1
  done
  [ -n "$found" ] || fail "Depends lacks a versioned $lib: $depends"
done

# Exactly these files, nothing more (directories aside).
expected=$(
  cat <<LIST
./usr/games/skyvorn
./usr/share/applications/$app.desktop
./usr/share/doc/skyvorn/changelog.gz
./usr/share/doc/skyvorn/copyright
./usr/share/icons/hicolor/256x256/apps/$app.png
./usr/share/icons/hicolor/scalable/apps/$app.svg
./usr/share/man/man6/skyvorn.6.gz
./usr/share/metainfo/$app.metainfo.xml
./usr/share/mime/packages/$app.xml
LIST
)
listing=$(dpkg-deb -c "$deb")
actual=$(awk '$1 !~ /^d/ { print $6 }' <<<"$listing" | sort)
[ "$actual" = "$expected" ] || fail "package files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual"))"
grep -Eq '^-rwxr-xr-x root/root .* \./usr/games/skyvorn$' <<<"$listing" ||
  fail "usr/games/skyvorn is not an executable owned by root"

# lintian: any tag at all (errors, warnings, info, pedantic, experimental) fails. As root it adds a notice
# of its own on standard error, which is no report on the package.
lintian_err=$(mktemp)
lintian_rc=0
lintian_out=$(lintian --display-info --pedantic --display-experimental "$deb" 2>"$lintian_err") || lintian_rc=$?
lintian_err_text=$(grep -vx 'running with root privileges is not recommended!' "$lintian_err" || true)
rm -f "$lintian_err"
[ "$lintian_rc" -eq 0 ] && [ -z "$lintian_out" ] && [ -z "$lintian_err_text" ] ||
  fail "lintian (exit $lintian_rc) reports:"$'\n'"$lintian_out$lintian_err_text"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

validate_desktop "$root/usr/share/applications/$app.desktop"
entry="$root/usr/share/applications/$app.desktop"
grep -qx 'Exec=skyvorn %f' "$entry" || fail "the menu entry does not start skyvorn with the file it opens"
grep -qx 'MimeType=application/x-skyvorn-save;' "$entry" || fail "the menu entry does not open saved games"
grep -qx "Icon=$app" "$entry" || fail "the menu entry names another icon"
# validate-tree also checks that the desktop entry the metainfo launches is in the tree.
appstreamcli validate-tree --no-net --strict "$root" >/dev/null ||
  fail "installed tree: $(appstreamcli validate-tree --no-net --strict "$root" 2>&1)"

# The PNG icon is 256 x 256 pixels (width and height are the big-endian words at bytes 16 and 20).
png="$root/usr/share/icons/hicolor/256x256/apps/$app.png"
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the 256x256 icon is not a PNG"
[ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')" = "0 0 1 0 0 0 1 0" ] || fail "the PNG icon is not 256x256"

# The MIME database and the desktop database built from the shipped files alone: a saved game's name gives
# the game's type, and the type opens the menu entry. Either tool's warnings count as failures.
out=$(XDG_DATA_DIRS="$root/usr/share" update-mime-database "$root/usr/share/mime" 2>&1) || fail "update-mime-database failed: $out"
[ -z "$out" ] || fail "update-mime-database reports: $out"
grep -qx '[0-9]*:application/x-skyvorn-save:\*\.vkn' "$root/usr/share/mime/globs2" ||
  fail "*.vkn is not application/x-skyvorn-save: $(cat "$root/usr/share/mime/globs2")"
grep -q '<comment xml:lang="ru">' "$root/usr/share/mime/application/x-skyvorn-save.xml" ||
  fail "the saved-game type has no Russian comment"
out=$(update-desktop-database "$root/usr/share/applications" 2>&1) || fail "update-desktop-database failed: $out"
[ -z "$out" ] || fail "update-desktop-database reports: $out"
grep -qx "application/x-skyvorn-save=$app.desktop;" "$root/usr/share/applications/mimeinfo.cache" ||
  fail "saved games do not open the menu entry: $(cat "$root/usr/share/applications/mimeinfo.cache")"

# The copyright file's Expat paragraph holds LICENSE's terms (one leading blank a line, " ." for a blank line).
doc="$root/usr/share/doc/skyvorn"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
shipped_terms=$(sed -n '/^License: Expat$/,$p' "$doc/copyright" | sed -n '/^ /p' | sed 's/^ //; s/^\.$//')
[ "$shipped_terms" = "$(sed -n '/^Permission is hereby granted/,$p' LICENSE)" ] ||
  fail "the copyright file's licence differs from LICENSE"
changelog_version=$(zcat "$doc/changelog.gz" | dpkg-parsechangelog -l - -S Version)
[ "$changelog_version" = "$(field Version)" ] || fail "the changelog's latest entry is $changelog_version"

bin="$root/usr/games/skyvorn"
sections=$(readelf -S "$bin")
grep -q '\.symtab' <<<"$sections" && fail "usr/games/skyvorn is not stripped"
missing=$(ldd "$bin" | grep 'not found' || true)
[ -z "$missing" ] || fail "unresolved libraries: $missing"

# Reproducibility. Each clone is made and packaged with `make package` under its own umask; the second clone's
# files are dated to another day, as a checkout made at another time would be.
commit=$(git rev-parse HEAD)
commit_time=$(git log -1 --format=%ct "$commit")
clones=$(mktemp -d)
trap 'rm -rf "$root" "$clones"' EXIT
build_clone() { # <folder> <umask> <SOURCE_DATE_EPOCH, or empty to leave it unset> <touch date, or empty>
  (
    umask "$2"
    git clone -q --no-hardlinks . "$1"
    git -C "$1" checkout -q --detach "$commit"
    [ -z "$4" ] || find "$1" -path "$1/.git" -prune -o -exec touch -h -d "$4" {} +
    if [ -n "$3" ]; then export SOURCE_DATE_EPOCH=$3; else unset SOURCE_DATE_EPOCH; fi
    make -C "$1" package JOBS=2 >/dev/null
  ) || fail "make package in $1 failed"
}
[ -z "$(git status --porcelain --untracked-files=no)" ] ||
  echo "check-package: note: uncommitted changes; reproducibility is checked on the last commit" >&2
build_clone "$clones/one/skyvorn" 022 "" ""
build_clone "$clones/two/deeper/sky" 077 "$commit_time" "2001-02-03 04:05:06"
first=("$clones"/one/skyvorn/build-release/skyvorn_*.deb)
second=("$clones"/two/deeper/sky/build-release/skyvorn_*.deb)
if ! cmp "${first[0]}" "${second[0]}"; then
  fail "two builds of the same commit differ; their members and file lists:"$'\n'"$(
    diff <(ar tv "${first[0]}") <(ar tv "${second[0]}")
    diff <(dpkg-deb -c "${first[0]}") <(dpkg-deb -c "${second[0]}"))"
fi
echo "reproducible: two clones built under umask 022 and 077 give the same package (sha256 $(sha256sum <"${first[0]}" | cut -c1-16)...)"

echo "package OK: $deb ($(du -k "$deb" | cut -f1) KiB) in $((SECONDS - start)) s"
