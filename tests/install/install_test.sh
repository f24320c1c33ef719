#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what lands there; the desktop entry
# and the file type go through their validators where those are installed, the tree and the
# Debian package made from it through Debian's checkers (debian_checks.sh).
# Usage: install_test.sh CMAKE CPACK BUILD_DIR
set -euo pipefail
cmake=$1
cpack=$2
build=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

failed=0
expect() {
  if [[ ! -s "$prefix/$1" ]]; then
    echo "missing: $1" >&2
    failed=1
  fi
}
for f in bin/korvel bin/korvel-tool share/applications/com.vantor.korvel.desktop share/mime/packages/korvel.xml \
         share/metainfo/com.vantor.korvel.metainfo.xml share/korvel/screenshots/main-window.png \
         share/icons/hicolor/scalable/apps/korvel.svg share/icons/hicolor/48x48/apps/korvel.png \
         share/man/man1/korvel-tool.1.gz share/man/man1/korvel.1.gz \
         share/doc/korvel/copyright share/doc/korvel/changelog.gz; do
  expect "$f"
done
[[ -x "$prefix/bin/korvel" && -x "$prefix/bin/korvel-tool" ]] || { echo "programs not executable" >&2; failed=1; }

desktop="$prefix/share/applications/com.vantor.korvel.desktop"
grep -qx 'MimeType=application/x-tessar-memory-image;' "$desktop" || { echo "desktop entry lacks the file type" >&2; failed=1; }
grep -qx 'Categories=Education;ComputerScience;' "$desktop" || { echo "desktop entry lacks its categories" >&2; failed=1; }
if command -v desktop-file-validate >/dev/null; then
  # Hints are advice; errors and warnings fail.
  if desktop-file-validate "$desktop" | grep -v ': hint: '; then
    echo "desktop-file-validate found problems" >&2
    failed=1
  fi
else
  echo "desktop-file-validate not installed: skipped"
fi

mime="$prefix/share/mime/packages/korvel.xml"
if command -v xmllint >/dev/null; then
  xmllint --noout "$mime" "$prefix/share/icons/hicolor/scalable/apps/korvel.svg" || failed=1
else
  echo "xmllint not installed: skipped"
fi
if command -v update-mime-database >/dev/null; then
  # The database the desktop builds from the file must hold the type.
  update-mime-database "$prefix/share/mime" || failed=1
  [[ -s "$prefix/share/mime/application/x-tessar-memory-image.xml" ]] || { echo "type not in the database" >&2; failed=1; }
fi

if command -v man >/dev/null; then
  for page in korvel-tool korvel; do
    out=$(MANPATH="$prefix/share/man" MANWIDTH=80 man --warnings "$page" 2>&1 >/dev/null) || { echo "man $page failed" >&2; failed=1; }
    [[ -z "$out" ]] || { echo "man $page: $out" >&2; failed=1; }
  done
fi

# The installed programs run from where they landed.
"$prefix/bin/korvel-tool" --help | grep -q '^Usage:' || failed=1
"$prefix/bin/korvel" --version | grep -q '^korvel ' || failed=1

# The Debian package holds the same files.
deb=
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  if "$cpack" -G DEB -B "$prefix/deb" --config "$build/CPackConfig.cmake" >"$prefix/cpack.log" 2>&1; then
    deb=$(echo "$prefix"/deb/korvel_*.deb)
    contents=$(dpkg-deb -c "$deb")
    for f in usr/bin/korvel usr/bin/korvel-tool usr/share/applications/com.vantor.korvel.desktop \
             usr/share/metainfo/com.vantor.korvel.metainfo.xml usr/share/mime/packages/korvel.xml \
             usr/share/man/man1/korvel-tool.1.gz usr/share/doc/korvel/copyright; do
      grep -q "\./$f\$" <<<"$contents" || { echo "package lacks $f" >&2; failed=1; }
    done
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "package lacks its dependencies" >&2; failed=1; }
  else
    cat "$prefix/cpack.log" >&2
    failed=1
  fi
fi

"$(dirname "$0")/debian_checks.sh" "$prefix" ${deb:+"$deb"} || failed=1

exit $failed
