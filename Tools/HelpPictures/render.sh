#!/bin/sh
# Draws the pictures of the help with the product itself: each script here ends with the :render of its picture.
#     Tools/HelpPictures/render.sh [build/bin/quorin]
set -e
here=$(cd "$(dirname "$0")" && pwd)
quorin=$(realpath "${1:-$here/../../build/bin/quorin}")
pictures="$here/../../Data/Quorin++/pictures"
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
cd "$pictures"
for script in "$here"/*.script; do
    "$quorin" --script "$script" --home "$home/$(basename "$script" .script)" > /dev/null
done
