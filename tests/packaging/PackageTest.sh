#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what a user gets:
# the files it holds (no more, no fewer), its dependencies, the desktop entry,
# the AppStream metadata, the MIME type, the icons, the man pages and the bash
# completion, as the distribution's own tools read them, and what lintian says
# of the package as a whole. `cmake --install` must put the same files
# in place.
#
#   PackageTest.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(realpath "$1")
source=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# The name the menu entry, the metainfo and the icons share.
app_id=io.github.zelvorn.Zelvorn
icon_sizes=(16 22 24 32 48 64 128 256)
expected=(
  usr/bin/zelvorn
  usr/bin/zelvorn-cli
  "usr/share/applications/$app_id.desktop"
  usr/share/bash-completion/completions/zelvorn-cli
  usr/share/doc/zelvorn/changelog.gz
  usr/share/doc/zelvorn/copyright
  usr/share/doc/zelvorn/system.schema.json
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/zelvorn-cli.1.gz
  usr/share/man/man1/zelvorn.1.gz
  "usr/share/metainfo/$app_id.metainfo.xml"
  usr/share/mime/packages/zelvorn.xml
)
for size in "${icon_sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
# The user guide in the program's data folder, each language with its pictures,
# and the link to it from the documentation folder.
guide_pages=(index preparing node-panel shaping players files languages cli run)
guide_pictures=(main-window node-panel system-check player-view cell-properties export-image
  preferences cli-map)
for language in en es; do
  for page in "${guide_pages[@]}"; do
    expected+=("usr/share/zelvorn/guide/$language/$page.html")
  done
  for picture in "${guide_pictures[@]}"; do
    expected+=("usr/share/zelvorn/guide/$language/pictures/$picture.png")
  done
done
expected+=(usr/share/doc/zelvorn/guide)
printf '%s\n' "${expected[@]}" | sort >"$work/expected"

# --- The package and its contents list -------------------------------------
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  fail "cpack -G DEB"
  exit 1
fi
deb=$(find "$work/out" -maxdepth 1 -name 'zelvorn_*.deb')
[ -f "$deb" ] || { fail "no zelvorn_*.deb in $(ls "$work/out")"; exit 1; }
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { sub(/^\.\//, "", $6); print $6 }' | sort >"$work/listed"
if ! diff -u "$work/expected" "$work/listed" >"$work/contents.diff"; then
  cat "$work/contents.diff" >&2
  fail "the package's files differ from the expected list (- expected, + packaged)"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = zelvorn ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
depends=$(field Depends)
depended=$(tr ',' '\n' <<<"$depends" | awk '{ print $1 }')
# Libraries come from dpkg-shlibdeps, with its version bounds; the fonts the
# program asks for by name are listed by hand.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 \
  libcups2 fonts-liberation2 fonts-dejavu-core; do
  grep -qxF "$package" <<<"$depended" || fail "Depends lacks $package: $depends"
done
grep -Eq 'libqt6core6 \(>= [0-9.]+' <<<"$depends" ||
  fail "Depends has no version bounds, so dpkg-shlibdeps did not make it: $depends"
# Qt's own Spanish for the Spanish interface, which works without it.
tr ',' '\n' <<<"$(field Recommends)" | awk '{ print $1 }' | grep -qxF qt6-translations-l10n ||
  fail "Recommends lacks qt6-translations-l10n: $(field Recommends)"

# --- lintian: no error and no warning -----------------------------------------
# (it would rather not run as root; a build machine's container is one anyway)
lintian --allow-root --fail-on error,warning "$deb" >"$work/lintian" 2>&1 ||
  fail "lintian: $(cat "$work/lintian")"
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -Eq '(postinst|postrm|preinst|prerm)$' &&
  fail "the package has maintainer scripts: $(dpkg-deb --ctrl-tarfile "$deb" | tar -t | xargs)"

root="$work/root"
dpkg-deb -x "$deb" "$root"
for program in zelvorn zelvorn-cli; do
  file_info=$(od -An -c -N4 "$root/usr/bin/$program" | tr -d ' ')
  [ "$file_info" = '177ELF' ] || fail "usr/bin/$program is not an executable"
  ! readelf -S "$root/usr/bin/$program" | grep -q '\.debug_info' ||
    fail "usr/bin/$program still carries debug information"
done

# The installed program answers without a window: its version is the package's,
# and it takes the file a double-click hands it.
version=$(QT_QPA_PLATFORM=offscreen "$root/usr/bin/zelvorn" --version 2>/dev/null)
[ "$version" = "Zelvorn $(field Version)" ] || fail "zelvorn --version: '$version'"
QT_QPA_PLATFORM=offscreen "$root/usr/bin/zelvorn" --help 2>/dev/null | grep -q '^Usage: .*\[FILE\.mat\]$' ||
  fail "zelvorn --help does not offer a FILE.mat argument"

# --- cmake --install puts the same files in place ---------------------------
cmake --install "$build" --prefix "$work/prefix/usr" >/dev/null
(cd "$work/prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" >&2 || fail "cmake --install gives other files"

# --- The user guide: the documentation folder's link leads to it, and every
# picture is a PNG
[ "$(readlink "$root/usr/share/doc/zelvorn/guide")" = ../../zelvorn/guide ] ||
  fail "usr/share/doc/zelvorn/guide does not link to the guide: $(readlink "$root/usr/share/doc/zelvorn/guide")"
[ -f "$root/usr/share/doc/zelvorn/guide/en/index.html" ] || fail "the guide's link leads nowhere"
for picture in "$root"/usr/share/zelvorn/guide/*/pictures/*.png; do
  [ "$(od -An -c -j1 -N3 "$picture" | tr -d ' ')" = PNG ] || fail "$picture is not a PNG"
done

# --- Desktop entry ----------------------------------------------------------
desktop="$root/usr/share/applications/$app_id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$report" ] || fail "desktop-file-validate: $report"
entry() { sed -n "s/^$1=//p" "$desktop"; }
for key in 'Name\[es\]' 'Comment\[es\]'; do
  [ -n "$(entry "$key")" ] || fail "the desktop entry has no Spanish $key"
done
read -r exec_program exec_argument <<<"$(entry Exec)"
[ -x "$root/usr/bin/$exec_program" ] || fail "Exec names $exec_program, which the package lacks"
[ "$exec_argument" = %f ] || fail "Exec does not take the file opened: $(entry Exec)"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$(entry Icon).svg" ] ||
  fail "Icon=$(entry Icon) has no icon in the package"

# --- MIME type: valid, claims *.mat weakly, and .mat files open in Zelvorn ----
mime_xml="$root/usr/share/mime/packages/zelvorn.xml"
xmllint --noout --relaxng "$source/tests/packaging/shared-mime-info.rng" "$mime_xml" 2>"$work/xmllint" ||
  fail "the MIME type file is not valid: $(cat "$work/xmllint")"
mime_type=$(entry MimeType | tr -d ';')
update-mime-database "$root/usr/share/mime" 2>"$work/mime.log" ||
  fail "update-mime-database: $(cat "$work/mime.log")"
grep -qx "10:$mime_type:\*\.mat" "$root/usr/share/mime/globs2" ||
  fail "globs2 does not give *.mat to $mime_type at weight 10: $(grep -v '^#' "$root/usr/share/mime/globs2")"
update-desktop-database "$root/usr/share/applications" 2>/dev/null
grep -qx "$mime_type=$app_id.desktop;" "$root/usr/share/applications/mimeinfo.cache" ||
  fail "the desktop database does not open $mime_type with $app_id.desktop"

# --- AppStream metadata: valid with the desktop entry, and naming what it should
validation=$(appstreamcli validate-tree --no-net "$root" 2>&1) ||
  fail "appstreamcli validate-tree: $validation"
! grep -Eq '^ *[EW]:' <<<"$validation" || fail "appstreamcli warns: $validation"
metainfo="$root/usr/share/metainfo/$app_id.metainfo.xml"
xpath() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
[ "$(xpath 'string(/component/id)')" = "$app_id" ] || fail "metainfo id: $(xpath 'string(/component/id)')"
[ "$(xpath 'string(/component/launchable[@type="desktop-id"])')" = "$app_id.desktop" ] ||
  fail "metainfo does not launch $app_id.desktop"
[ "$(xpath 'string(/component/provides/mediatype)')" = "$mime_type" ] ||
  fail "metainfo does not provide $mime_type"
for element in summary 'description/p'; do
  [ -n "$(xpath "string(/component/$element[@xml:lang=\"es\"])")" ] ||
    fail "metainfo has no Spanish $element"
done
[ "$(xpath 'count(/component/content_rating[@type="oars-1.1"])')" = 1 ] ||
  fail "metainfo has no content rating"

# --- Icons: each PNG as large as its folder says, the SVG well formed ---------
for size in "${icon_sizes[@]}"; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
  read -r w1 w2 w3 w4 h1 h2 h3 h4 <<<"$(od -An -tu1 -j16 -N8 "$png")"
  width=$(((w1 << 24) | (w2 << 16) | (w3 << 8) | w4))
  height=$(((h1 << 24) | (h2 << 16) | (h3 << 8) | h4))
  [ "$width x $height" = "$size x $size" ] || fail "${size}x${size} icon is $width x $height"
done
xmllint --noout "$root/usr/share/icons/hicolor/scalable/apps/$app_id.svg" ||
  fail "the SVG icon is not well formed"

# --- Man pages: clean roff, indexable, and every command and option of the tool
for page in zelvorn zelvorn-cli; do
  man="$root/usr/share/man/man1/$page.1.gz"
  warnings=$(zcat "$man" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "$page.1: $warnings"
  lexgrog "$man" | grep -q "\"$page - " || fail "$page.1 has no NAME line apropos can index"
done
cli="$root/usr/bin/zelvorn-cli"
cli_page=$(zcat "$root/usr/share/man/man1/zelvorn-cli.1.gz")
# The packaged tool draws; every command's --help is checked below.
"$cli" map --help 2>&1 | grep -q '^Usage: zelvorn-cli map ' ||
  fail "the packaged zelvorn-cli cannot draw: $("$cli" map --help 2>&1 | head -1)"
commands=$("$cli" --help | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\)  .*/\1/p')
[ -n "$commands" ] || fail "zelvorn-cli --help lists no commands"
for command in $commands; do
  grep -q "^\.B $command$" <<<"$cli_page" || fail "zelvorn-cli.1 does not describe '$command'"
  for option in $("$cli" "$command" --help 2>/dev/null | grep -o -- '^  *\(-., \)\{0,1\}--[a-z-]*' |
    grep -o -- '--[a-z-]*' | grep -vx -- '--help\|--help-all'); do
    # An entry of its own (.B or .BI and the option), not a mention in an example.
    entry="${option//-/\\-}" awk '($1 == ".B" || $1 == ".BI") && $2 == ENVIRON["entry"] {
      found = 1 } END { exit !found }' <<<"$cli_page" || fail "zelvorn-cli.1 does not describe '$command $option'"
  done
done

# --- Bash completion, against the packaged tool -----------------------------
mkdir -p "$work/files/folder"
touch "$work/files/vault.mat" "$work/files/notes.txt"
# Each case: the words before the cursor | the word being completed | the offers.
while IFS='|' read -r words current offers; do
  got=$(cd "$work/files" && PATH="$root/usr/bin:$PATH" bash -c '
    source "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))
    _zelvorn_cli; printf "%s\n" "${COMPREPLY[@]}" | sort | xargs' \
    _ "$root/usr/share/bash-completion/completions/zelvorn-cli" $words "$current")
  [ "$got" = "$offers" ] || fail "completing '$words $current': '$got', not '$offers'"
done <<'CASES'
zelvorn-cli||--help check describe generate handout info json ltg map recap
zelvorn-cli|de|describe
zelvorn-cli generate|--co|--code --count
zelvorn-cli generate --code|r|red
zelvorn-cli generate --code||blue green orange red
zelvorn-cli generate --seed||
zelvorn-cli generate --out-dir||folder
zelvorn-cli generate --like||folder vault.mat
zelvorn-cli ltg||folder vault.mat
zelvorn-cli ltg vault.mat||folder notes.txt vault.mat
zelvorn-cli map --scale 3 vault.mat out.png||
zelvorn-cli map|--sc|--scale
zelvorn-cli map vault.mat||folder notes.txt vault.mat
zelvorn-cli json||folder vault.mat
zelvorn-cli handout vault.mat||folder notes.txt vault.mat
zelvorn-cli describe --language||en es
zelvorn-cli handout --language e|en es
zelvorn-cli recap|--p|--players
zelvorn-cli recap||folder vault.mat
zelvorn-cli recap --language||en es
zelvorn-cli recap --out||folder notes.txt vault.mat
CASES

if [ "$failures" -gt 0 ]; then
  echo "$failures checks failed" >&2
  exit 1
fi
echo "The package holds ${#expected[@]} files; every check passed."
