#!/bin/sh
# Runs a test program as a user whom file permissions bind, for the tests that root would
# pass whatever the permissions say: as root, as the user nobody; anyone else runs those
# tests in the plain test run already, so here they are skipped (exit 77).
[ "$(id -u)" = 0 ] || exit 77
command -v setpriv >/dev/null 2>&1 || exit 77
exec setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"
