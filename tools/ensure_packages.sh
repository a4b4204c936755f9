# Sourced by the tool scripts: ensure_packages P... installs with apt-get the
# Debian packages of the list that are missing (Debian 12, as root);
# ensure_node_modules DIR [npm ci options] installs web/package-lock.json's
# node packages into DIR/node_modules, again only when they changed; the
# packages' own install scripts do not run (none is needed: the page takes
# files from them).
ensure_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
    done
    if ((${#missing[@]})); then
        echo "installing: ${missing[*]}"
        DEBIAN_FRONTEND=noninteractive apt-get update -qq
        DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >/dev/null
    fi
}

ensure_node_modules() {
    local dir=$1
    shift
    mkdir -p "$dir"
    if ! cmp -s web/package-lock.json "$dir/package-lock.json" || [[ ! -d $dir/node_modules ]]; then
        cp web/package.json web/package-lock.json "$dir/"
        (cd "$dir" && npm ci "$@" --ignore-scripts --no-audit --no-fund --loglevel=error)
    fi
}
