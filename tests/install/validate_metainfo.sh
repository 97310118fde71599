#!/usr/bin/env bash
# Validates the AppStream metainfo file offline; skipped (status 77) without appstreamcli.
set -euo pipefail
command -v appstreamcli >/dev/null 2>&1 || {
  echo "appstreamcli is not installed: skipping the metainfo check"
  exit 77
}
appstreamcli validate --no-net "$1"
