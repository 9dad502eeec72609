# Sourced by the end-to-end tests of what the saver covers, after
# xvfb_session.sh: where the solid is, when it only turns (dx=0 and dy=0 in
# VELTRA.INI), so that where it starts is where it is seen.
#
#   expect_solid_at NAME WxH+X+Y X Y   # waits for a screenshot named NAME whose part WxH+X+Y is
#                                      # black and green only, the solid centred at X, Y
#   SOLID_PIXELS, SOLID_BOX            # the last such shot's green pixels and the solid's WxH+X+Y

# Give or take the few pixels that its outline shifts by as it turns.
SOLID_CENTRE_TOLERANCE=6

# solid_at SHOT WxH+X+Y X Y: whether the shot shows just that; SHOT_FAULT says what it shows instead.
solid_at() {
    local shot=$1 part="$1.part.png" others w h x y
    convert "$shot" -crop "$2" +repage "$part"
    others=$(convert "$part" -format %c histogram:info:- | grep -v -e '#000000' -e '#00FF00' || true)
    [ -z "$others" ] || { SHOT_FAULT="colours other than black and green: $others"; return 1; }
    SOLID_PIXELS=$(convert "$part" -format %c histogram:info:- | awk '/#00FF00/ { print $1 + 0 }')
    [ "${SOLID_PIXELS:-0}" -gt 300 ] || { SHOT_FAULT="too little green for a solid: ${SOLID_PIXELS:-0}"; return 1; }
    SOLID_BOX=$(convert "$part" -format %@ info:)
    IFS='x+' read -r w h x y <<<"$SOLID_BOX"
    local cx=$((x + w / 2)) cy=$((y + h / 2)) t=$SOLID_CENTRE_TOLERANCE
    [ $((cx - $3)) -le $t ] && [ $(($3 - cx)) -le $t ] && [ $((cy - $4)) -le $t ] && [ $(($4 - cy)) -le $t ] ||
        { SHOT_FAULT="the solid's centre is at $cx,$cy instead of $3,$4"; return 1; }
}

expect_solid_at() {
    wait_for_shot "$1" "$SESSION_DIR/$1.png" solid_at "$2" "$3" "$4"
}
