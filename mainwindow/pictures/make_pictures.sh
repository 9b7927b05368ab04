#!/usr/bin/env bash
# Draws the main window's small pictures with ImageMagick. The PNGs are
# committed; run this only to change them.
set -euo pipefail
cd "$(dirname "$0")"
common=(-depth 8 -define png:exclude-chunks=date,time +set date:create +set date:modify -strip)

# Window icon: a calendar leaf with a red top and a grid of days.
convert -size 16x16 xc:none \
  -fill white -stroke '#404040' -draw 'rectangle 1,2 14,14' \
  -fill '#d01010' -stroke '#d01010' -draw 'rectangle 1,2 14,5' \
  -fill '#404040' -stroke none -draw 'rectangle 4,0 5,3' -draw 'rectangle 10,0 11,3' \
  -fill '#606060' -draw 'point 4,8' -draw 'point 7,8' -draw 'point 10,8' \
  -draw 'point 4,11' -draw 'point 7,11' -draw 'point 10,11' \
  -fill '#d01010' -draw 'rectangle 9,10 11,12' \
  "${common[@]}" icon.png

# A globe with two arrows around it, 28 x 27.
convert -size 28x27 xc:none \
  -fill '#3a78d8' -stroke '#1c3f80' -draw 'circle 14,13 14,4' \
  -fill '#38a838' -stroke none -draw 'polygon 9,8 13,6 15,9 12,12 10,15 8,12' \
  -draw 'polygon 16,13 20,12 21,16 17,20 15,17' \
  -fill none -stroke '#9cc4ff' -draw 'ellipse 14,13 4,9 0,360' -draw 'line 5,13 23,13' \
  -stroke '#c01818' -strokewidth 2 -draw 'arc 1,0 27,26 200,250' -draw 'arc 1,0 27,26 20,70' \
  -stroke none -fill '#c01818' -draw 'polygon 10,0 15,2 10,5' -draw 'polygon 18,26 13,24 18,21' \
  "${common[@]}" globe.png

# "四柱透视": a grid with an arrow pointing into it.
convert -size 18x18 xc:none \
  -fill white -stroke '#404040' -draw 'rectangle 6,4 17,17' \
  -draw 'line 6,8 17,8' -draw 'line 6,12 17,12' -draw 'line 10,4 10,17' -draw 'line 14,4 14,17' \
  -stroke '#1060c0' -strokewidth 2 -draw 'line 0,0 9,9' \
  -stroke none -fill '#1060c0' -draw 'polygon 12,12 5,10 10,5' \
  "${common[@]}" glyph_szts.png

# "关于": a red question mark on a yellow disc.
convert -size 18x18 xc:none \
  -fill '#ffd820' -stroke '#b08800' -draw 'circle 9,9 9,1' \
  -fill none -stroke '#d01010' -strokewidth 2 -draw 'arc 6,4 12,10 180,90' -draw 'line 9,10 9,12' \
  -stroke none -fill '#d01010' -draw 'rectangle 8,14 10,15' \
  "${common[@]}" glyph_help.png

# "退出": an open door in its frame.
convert -size 18x18 xc:none \
  -fill '#202020' -stroke '#505050' -draw 'rectangle 4,1 13,16' \
  -fill '#b06a28' -stroke '#6a3a10' -draw 'polygon 4,1 10,3 10,17 4,16' \
  -fill '#ffd820' -stroke none -draw 'rectangle 8,9 9,10' \
  -fill '#808080' -draw 'rectangle 1,16 16,17' \
  "${common[@]}" glyph_exit.png

# The about box's picture, 240 x 180: a pale sky over hills with the sun
# and a sliver of moon, light enough for red text on it.
convert -size 240x180 gradient:'#d8ecff'-'#fff8e0' \
  -fill '#fff2a8' -stroke '#f0c040' -draw 'circle 196,40 196,18' \
  -fill '#f4f4f4' -stroke '#c8c8c8' -draw 'circle 40,36 40,24' -fill '#d8ecff' -stroke none -draw 'circle 46,32 46,21' \
  -fill '#bfe0b0' -stroke none -draw 'ellipse 60,190 120,60 180,360' \
  -fill '#a8d098' -draw 'ellipse 190,200 130,70 180,360' \
  -fill none -stroke '#e8d8b0' -draw 'line 0,150 240,150' \
  "${common[@]}" about.png
