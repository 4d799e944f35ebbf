#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The AppStream metadata shows exactly the pictures of docs/, each under the homepage's docs/.
# usage: check-screenshots.sh METAINFO DOCS_DIR
set -euo pipefail

metainfo=${1:?usage: check-screenshots.sh METAINFO DOCS_DIR}
docs=${2:?usage: check-screenshots.sh METAINFO DOCS_DIR}
homepage=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
[ -n "$homepage" ] || {
    echo "$metainfo gives no homepage"
    exit 1
}

listed=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo" | sort)
pictures=$(cd "$docs" && for picture in *.png; do echo "${homepage}docs/$picture"; done | sort)
[ "$listed" = "$pictures" ] || {
    echo "the screenshots in $metainfo differ from the pictures in docs/ (< listed, > in docs/):"
    diff <(echo "$listed") <(echo "$pictures") || true
    exit 1
}
