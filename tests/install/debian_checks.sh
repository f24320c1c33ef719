#!/usr/bin/env bash
# What Debian's checkers say of an installed tree and of the package made from it: mandoc of
# the manual pages, appstreamcli of the AppStream metadata with the desktop entry and icon it
# names, lintian of the package. Any error or warning fails; a check whose tool is not
# installed is skipped with a note. The changelog and the metadata must both name the
# program's version as their newest release.
# Usage: debian_checks.sh PREFIX [DEB]
set -euo pipefail
prefix=$1
deb=${2:-}
failed=0
fail() {
  echo "$1" >&2
  failed=1
}

version=$("$prefix/bin/korvel" --version)
version=${version#korvel }
changelog_version=$(zcat "$prefix/share/doc/korvel/changelog.gz" | sed -n '1s/^korvel (\([^)]*\)).*/\1/p')
[[ "$changelog_version" == "$version" ]] || fail "changelog's newest entry is '$changelog_version', not $version"
metainfo="$prefix/share/metainfo/com.vantor.korvel.metainfo.xml"
if command -v xmllint >/dev/null; then
  release=$(xmllint --xpath 'string(/component/releases/release[1]/@version)' "$metainfo")
  [[ "$release" == "$version" ]] || fail "metainfo's newest release is '$release', not $version"
fi

if command -v mandoc >/dev/null; then
  for page in "$prefix"/share/man/man1/*.1.gz; do
    zcat "$page" | mandoc -Tlint || fail "mandoc -Tlint found problems in $(basename "$page")"
  done
else
  echo "mandoc not installed: skipped"
fi

if command -v appstreamcli >/dev/null; then
  # The tree, so that the desktop entry and the icon the metadata names are checked too.
  appstreamcli validate-tree --strict --no-net "$prefix" || fail "appstreamcli validate-tree found problems"
else
  echo "appstreamcli not installed: skipped"
fi

if [[ -z "$deb" ]]; then
  echo "no package built: lintian skipped"
elif command -v lintian >/dev/null; then
  # CI runs as root, which lintian only warns of.
  lintian --allow-root --fail-on error,warning "$deb" || fail "lintian found errors or warnings in $(basename "$deb")"
else
  echo "lintian not installed: skipped"
fi

exit $failed
