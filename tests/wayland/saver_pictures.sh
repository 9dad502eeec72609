# Sourced by the Wayland end-to-end tests after their compositor's session:
# what the saver shows, judged from a screenshot of the whole desktop
# (grab_screen) of DESKTOP_WIDTH x DESKTOP_HEIGHT.
#
#   solid_alone_at_centre     # every pixel black or the solid's green, its bounding box
#                             # centred on the desktop's centre; leaves $SESSION_DIR/shot.png
#   solid_turned FILE         # the solid's pixels now are other than in that earlier shot

solid_alone_at_centre() {
    local whole="${DESKTOP_WIDTH}x$DESKTOP_HEIGHT+0+0" green width height left top
    grab_screen "$SESSION_DIR/shot.png" || return 1
    green=$(pixels_of "$SESSION_DIR/shot.png" "$whole" '#00FF00')
    [ "$green" -gt 100 ] && [ $((green + $(pixels_of "$SESSION_DIR/shot.png" "$whole" '#000000'))) -eq \
        $((DESKTOP_WIDTH * DESKTOP_HEIGHT)) ] || return 1
    IFS=x+ read -r width height left top < <(convert "$SESSION_DIR/shot.png" -fill black +opaque '#00FF00' \
        -format '%@\n' info:)
    [ "$((left + width / 2)),$((top + height / 2))" = "$((DESKTOP_WIDTH / 2)),$((DESKTOP_HEIGHT / 2))" ]
}

solid_turned() {
    grab_screen "$SESSION_DIR/now.png" || return 1
    [ "$(compare -metric AE "$1" "$SESSION_DIR/now.png" null: 2>&1 || true)" -gt 100 ]
}
