#!/usr/bin/env bash
# Runs a command in a fresh clone of this checkout on a fresh Debian root,
# as root, the way a new user's machine would run it: nothing installed by
# hand can hide a missing install step there.
#
# Usage: .ci/in-fresh-debian.sh SUITE COMMAND...
#   SUITE is a Debian release name: bookworm (Debian 12), trixie (Debian 13)
#   or sid (Debian unstable).
# KINLUME_DEBIAN_ROOT=DIR keeps the root in DIR and uses it again next time
# (for working on the project; CI always starts from a new one).
#
# The root is made with mmdebstrap from Debian's own packages (about 15 s);
# proc, sys, /dev and a /tmp of its own are mounted inside it while the
# command runs. Every mount is undone and a new root removed however the
# command ends; a root that still has something mounted is never removed.
set -euo pipefail

suite=$1
shift
checkout="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if ! command -v mmdebstrap >/dev/null; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq mmdebstrap >/dev/null
fi

keep=${KINLUME_DEBIAN_ROOT:-}
if [ -n "$keep" ]; then
    root=$keep
    mkdir -p "$root"
else
    root=$(mktemp -d /var/tmp/kinlume-"$suite".XXXXXX)
fi

mounted=()
cleanup() {
    local status=$?
    local i pid
    # Daemons that the command's tests had started through their session
    # buses (a desktop portal, say) can outlive it, with a mount of their own
    # (the document portal's FUSE folder): they end with the root.
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -KILL "${pid#/proc/}" 2>/dev/null
    done
    grep " $root/" /proc/self/mounts | cut -d' ' -f2 | sort -r | while read -r mountpoint; do
        case "$mountpoint" in
            "$root"/proc | "$root"/sys | "$root"/dev | "$root"/dev/* | "$root"/tmp | "$root"/run) ;;
            *) umount -l "$mountpoint" 2>/dev/null || true ;;
        esac
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -R "${mounted[$i]}" 2>/dev/null || umount -R -l "${mounted[$i]}" 2>/dev/null || true
    done
    if grep -q " $root/" /proc/self/mounts; then
        echo "in-fresh-debian: something is still mounted under $root; the root is left in place" >&2
        grep " $root/" /proc/self/mounts >&2
        status=1
    elif [ -z "$keep" ]; then
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ ! -x "$root/usr/bin/apt-get" ]; then
    echo "== Making a fresh Debian root ($suite)"
    started=$SECONDS
    # With no mirror named, mmdebstrap takes the one apt is set up with here.
    # An archive that is a snapshot of one day has a Release file that has
    # expired since (unstable's, here): apt is told not to hold that against
    # it, in the root too.
    mmdebstrap --quiet --variant=minbase --include=git,ca-certificates,procps \
        --aptopt='Acquire::Check-Valid-Until "false"' "$suite" "$root"
    echo "   made in $((SECONDS - started)) s"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# D-Bus needs a machine id; a minimal root has none.
[ -s "$root/etc/machine-id" ] || tr -d - </proc/sys/kernel/random/uuid >"$root/etc/machine-id"

mount_in() {  # mount_in TARGET MOUNT-ARGUMENTS...
    local target="$root$1"
    shift
    mkdir -p "$target"
    mount "$@" "$target"
    mounted+=("$target")
}
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --rbind /dev
# Nothing unmounted inside the root reaches the machine's own /dev.
mount --make-rslave "$root/dev"
mount_in /tmp -t tmpfs tmpfs
mount_in /run -t tmpfs tmpfs

rm -rf "$root/root/kinlume"
git clone -q "$checkout" "$root/root/kinlume"
chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
    CI="${CI:-}" KINLUME_FUZZ_SECONDS="${KINLUME_FUZZ_SECONDS:-}" \
    bash -c 'cd /root/kinlume && "$@"' _ "$@"
