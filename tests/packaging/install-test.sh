#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what arrives there:
# every file a desktop expects, each one valid and pointing at the others.
# Arguments: build dir, source dir, desktop id, version, installed binaries.
set -uo pipefail
build=$1 src=$2 id=$3 version=$4
shift 4
binaries=("$@")

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
share=$prefix/share

# The executables, and one readable man page for each.
for b in "${binaries[@]}"; do
    [ -x "$prefix/bin/$b" ] || fail "bin/$b missing or not executable"
    page=$share/man/man1/$b.1.gz
    if [ -f "$page" ]; then
        warnings=$(zcat "$page" | groff -man -k -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "man page of $b: $warnings"
        zcat "$page" | groff -man -k -Tutf8 -P-cbou 2>/dev/null | grep -q "^NOME$" || fail "man page of $b has no NOME"
    else
        fail "no man page for $b"
    fi
done
for f in "$prefix"/bin/*; do
    printf '%s\n' "${binaries[@]}" | grep -qx "$(basename "$f")" || fail "unexpected bin/$(basename "$f")"
done

# The checker needs no window library; it hands a PDF to its writer, which
# lies under libexec and draws without a display.
if [ -x "$prefix/bin/tarvena-verificar" ]; then
    ! ldd "$prefix/bin/tarvena-verificar" | grep -q 'libQt6' || fail "tarvena-verificar links Qt"
    [ -x "$prefix/libexec/tarvena/tarvena-verificar-pdf" ] || fail "no libexec/tarvena/tarvena-verificar-pdf"
    pdf=$prefix/memorial.pdf
    (cd "$src/examples" && DISPLAY= QT_QPA_PLATFORM= "$prefix/bin/tarvena-verificar" --memorial-pdf "$pdf" \
        flexao-i-laminado.tarvena >/dev/null) || fail "the installed checker wrote no PDF"
    [ "$(head -c 4 "$pdf" 2>/dev/null)" = "%PDF" ] || fail "$pdf is not a PDF"
fi

# The menu entry.
desktop=$share/applications/$id.desktop
if [ -f "$desktop" ]; then
    # Hints pass (three main categories put it in three menus, as meant).
    out=$(desktop-file-validate "$desktop" 2>&1)
    [ $? -eq 0 ] && ! grep -qE '(error|warning):' <<<"$out" || fail "desktop-file-validate: $out"
    key() { grep -m1 "^$1=" "$desktop" | cut -d= -f2-; }
    [ "$(key Exec)" = "tarvena %f" ] || fail "Exec=$(key Exec)"
    [ "$(key Icon)" = "$id" ] || fail "Icon=$(key Icon)"
    [ "$(key Categories)" = "Education;Science;Engineering;" ] || fail "Categories=$(key Categories)"
    [ "$(key MimeType)" = "application/x-tarvena;" ] || fail "MimeType=$(key MimeType)"
    grep -q '^Comment\[pt_BR\]=.' "$desktop" || fail "no Portuguese comment"
else
    fail "no $desktop"
fi

# The icon: the drawing, and each size rendered at that size.
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
for s in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${s}x${s}/apps/$id.png
    if [ -f "$png" ]; then
        # PNG signature, then the IHDR chunk: width and height, big-endian.
        read -r -a head <<<"$(od -An -tu1 -N24 -w24 "$png")"
        [ "${head[1]} ${head[2]} ${head[3]}" = "80 78 71" ] || fail "$png is not a PNG"
        w=$(( (head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19] ))
        h=$(( (head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23] ))
        [ "$w x $h" = "$s x $s" ] || fail "$png is $w x $h"
    else
        fail "no ${s}x${s} icon"
    fi
done

# The case-file type: the database built from it maps the extension.
mimexml=$share/mime/packages/$id.xml
if [ -f "$mimexml" ]; then
    mime=$(mktemp -d -p "$prefix")
    mkdir -p "$mime/packages" && cp "$mimexml" "$mime/packages/"
    out=$(update-mime-database "$mime" 2>&1)
    [ $? -eq 0 ] && ! grep -q 'Failed' <<<"$out" || fail "update-mime-database: $out"
    grep -q ':application/x-tarvena:\*\.tarvena$' "$mime/globs2" || fail "*.tarvena not mapped"
    grep -qx 'application/x-tarvena application/json' "$mime/subclasses" || fail "not a JSON subtype"
else
    fail "no $mimexml"
fi

# The AppStream component.
metainfo=$share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli: $out"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "release is not $version"
    grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no content rating"
    grep -q '<screenshot type="default">' "$metainfo" || fail "no screenshot"
    for shot in $(grep -o '/screenshots/[^<]*</image>' "$metainfo" | sed 's|/screenshots/||; s|</image>||'); do
        [ -f "$src/packaging/screenshots/$shot" ] || fail "screenshot $shot not in packaging/screenshots"
    done
    for b in "${binaries[@]}"; do
        grep -q "<binary>$b</binary>" "$metainfo" || fail "metainfo does not provide $b"
    done
else
    fail "no $metainfo"
fi

# Licence and examples.
[ -f "$share/doc/tarvena/copyright" ] || fail "no copyright"
if [ -d "$src/examples" ]; then
    diff -r "$src/examples" "$share/doc/tarvena/examples" >/dev/null || fail "examples differ"
fi

[ "$failures" -eq 0 ] && echo "installed into $prefix: all present and valid"
exit $((failures > 0))
