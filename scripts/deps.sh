#!/usr/bin/env bash
# Makes sure the Debian packages needed to build and test Lorvane are present.
# Extra package names may be given as arguments.
# Usage: scripts/deps.sh [package...]
set -euo pipefail

packages=(cmake g++ make qt6-base-dev libgl-dev libcups2-dev libbenchmark-dev
          fonts-dejavu-core fonts-liberation2 poppler-utils qt6-translations-l10n "$@")

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  if [[ $status != installed ]]; then
    missing+=("$package")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

if ((EUID != 0)); then
  echo "Missing packages: ${missing[*]}" >&2
  echo "Install them with:" >&2
  echo "  sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi

apt-get update
DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
