# Sourced by the other scripts: goes to the top of the checkout and defines `need`.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need GROUP...: installs the packages of these groups of scripts/packages that are missing.
need() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: see scripts/packages for what must be installed." >&2
        return
    fi
    local group package missing=() as_root=()
    for group in "$@"; do
        for package in $(sed -n "s/^$group //p" scripts/packages); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
                missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq
    # Older releases have the sanitizers' libraries inside clang itself.
    apt-cache show libclang-rt-dev &>/dev/null || missing=(${missing[@]/libclang-rt-dev/})
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
