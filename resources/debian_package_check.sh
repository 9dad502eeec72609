#!/usr/bin/env bash
# Makes the Debian package from the build tree, in a directory of its own, and
# holds it to Debian's own checks: lintian finds no error, warning or
# informational tag in it, and its changelog and AppStream metadata both
# begin with a release of the package's version, on the same day. Making it
# leaves the build's own install list alone.
#
#   debian_package_check.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d "${TMPDIR:-/tmp}/veltra-package.XXXXXX")
trap 'rm -rf "$out"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The list of what `cmake --install` put in place, which says what to remove,
# is no business of the package's.
manifest="$build/install_manifest.txt"
listed=$(cat "$manifest" 2>/dev/null || echo "no list")
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
    fail "cpack: $(cat "$out/cpack.log")"
[ "$(cat "$manifest" 2>/dev/null || echo "no list")" = "$listed" ] || fail "making the package changed $manifest"
package=$(echo "$out"/*.deb)
[ -f "$package" ] || fail "cpack made no package: $(cat "$out/cpack.log")"

# Lintian's advice against running as root, which CI does, is no finding.
lintian --fail-on error,warning,info --display-info --pedantic "$package" \
    2> >(grep -v '^running with root privileges is not recommended!$' >&2) ||
    fail "lintian finds fault with $(basename "$package")"

dpkg-deb -x "$package" "$out/root"
version=$(dpkg-deb -f "$package" Version)
zcat "$out/root/usr/share/doc/veltra/changelog.gz" >"$out/changelog"
changelog_version=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
changelog_day=$(date -u -d "$(dpkg-parsechangelog -l "$out/changelog" -S Date)" +%F)
read -r metainfo_version metainfo_day < <(python3 - "$out"/root/usr/share/metainfo/*.metainfo.xml <<'EOF_PY'
import sys, xml.etree.ElementTree as tree
release = tree.parse(sys.argv[1]).find("releases/release")
print(release.get("version"), release.get("date"))
EOF_PY
)
[ "$changelog_version" = "$version" ] || fail "the changelog's newest entry is $changelog_version, the package $version"
[ "$metainfo_version" = "$version" ] || fail "the AppStream metadata's newest release is $metainfo_version, the package $version"
[ "$metainfo_day" = "$changelog_day" ] ||
    fail "the AppStream metadata dates $version $metainfo_day, the changelog $changelog_day"
man_day=$(zcat "$out/root/usr/share/man/man1/veltra.1.gz" | sed -n 's/^\.TH "[^"]*" 1 "\([^"]*\)".*/\1/p')
[ "$man_day" = "$changelog_day" ] || fail "the manual page is dated '$man_day', the changelog's release $changelog_day"
