# Sourced by the end-to-end tests of what the saver covers, after
# xvfb_session.sh: where the solid is, when it only turns (dx=0 and dy=0 in
# VELTRA.INI), so that where it starts is where it is seen.
#
#   expect_solid_at NAME WxH+X+Y X Y   # a screenshot named NAME of that part of the
#                                      # screen: black and green only, the solid centred at X, Y

# Give or take the few pixels that its outline shifts by as it turns.
SOLID_CENTRE_TOLERANCE=6

expect_solid_at() {
    local shot="$SESSION_DIR/$1.png" others box w h x y
    screenshot "$shot"
    convert "$shot" -crop "$2" +repage "$shot"
    others=$(convert "$shot" -format %c histogram:info:- | grep -v -e '#000000' -e '#00FF00' || true)
    [ -z "$others" ] || fail "$1: colours other than black and green: $others"
    box=$(convert "$shot" -format %@ info:)
    IFS='x+' read -r w h x y <<<"$box"
    local cx=$((x + w / 2)) cy=$((y + h / 2)) t=$SOLID_CENTRE_TOLERANCE
    [ $((cx - $3)) -le $t ] && [ $(($3 - cx)) -le $t ] && [ $((cy - $4)) -le $t ] && [ $(($4 - cy)) -le $t ] ||
        fail "$1: the solid's centre is at $cx,$cy instead of $3,$4"
}
