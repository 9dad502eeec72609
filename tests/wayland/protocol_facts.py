#!/usr/bin/env python3
"""What a client's protocol log (WAYLAND_DEBUG=1 on its standard error) tells
of its toplevels, for compositors that take no screenshot:

  protocol_facts.py placed LOG    one line per toplevel set full screen:
                                  SURFACE OUTPUT_X,OUTPUT_Y WIDTHxHEIGHT FRAMES
                                  (its output's position, the size of its last
                                  configure, frame callbacks done on it)
  protocol_facts.py entered LOG   one line per pointer enter, in order:
                                  SURFACE OUTPUT_X,OUTPUT_Y
"""
import re
import sys

CALL = re.compile(r"^\[[\d. ]+\]\s+(->\s+)?(\w+@\d+)\.(\w+)\((.*)\)\s*$")


def facts(path):
    outputs, toplevel_surface, surface_output, sizes, frames, callbacks, enters = {}, {}, {}, {}, {}, {}, []
    xdg_surface_of = {}
    for line in open(path, errors="replace"):
        match = CALL.match(line)
        if not match:
            continue
        sent, target, name, args = match.groups()
        words = [a.strip() for a in args.split(",")]
        if target.startswith("wl_output@") and name == "geometry" and not sent:
            outputs[target] = "%s,%s" % (words[0], words[1])
        elif name == "get_xdg_surface" and sent:
            xdg_surface_of[words[0].split()[-1]] = words[1]
        elif name == "get_toplevel" and sent:
            toplevel_surface[words[0].split()[-1]] = xdg_surface_of.get(target)
        elif name == "set_fullscreen" and sent:
            surface_output[toplevel_surface.get(target)] = words[0]
        elif target.startswith("xdg_toplevel@") and name == "configure" and not sent:
            sizes[toplevel_surface.get(target)] = "%sx%s" % (words[0], words[1])
        elif name == "frame" and sent and target.startswith("wl_surface@"):
            callbacks[words[0].split()[-1]] = target
        elif target.startswith("wl_callback@") and name == "done" and not sent and target in callbacks:
            surface = callbacks.pop(target)
            frames[surface] = frames.get(surface, 0) + 1
        elif target.startswith("wl_pointer@") and name == "enter" and not sent:
            enters.append(words[1])
    return outputs, surface_output, sizes, frames, enters


def main():
    what, path = sys.argv[1], sys.argv[2]
    outputs, surface_output, sizes, frames, enters = facts(path)
    if what == "placed":
        for surface, output in surface_output.items():
            print(surface, outputs.get(output, "?"), sizes.get(surface, "none"), frames.get(surface, 0))
    elif what == "entered":
        for surface in enters:
            print(surface, outputs.get(surface_output.get(surface), "?"))
    else:
        sys.exit(__doc__)


main()
