#!/usr/bin/env bash
# What Debian's checkers say of an installed tree and of the package made from it: mandoc of
# the manual pages, lintian of the package. Any error or warning fails; a check whose tool is
# not installed is skipped with a note. The changelog must name the program's version as its
# newest release.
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

if command -v mandoc >/dev/null; then
  for page in "$prefix"/share/man/man1/*.1.gz; do
    zcat "$page" | mandoc -Tlint || fail "mandoc -Tlint found problems in $(basename "$page")"
  done
else
  echo "mandoc not installed: skipped"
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
