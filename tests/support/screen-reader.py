#!/usr/bin/python3
# Reads a program's accessible tree and events over the AT-SPI bus, as a screen
# reader does (through libatspi, never inside the program), and prints them as JSON
# for the tests.
#   screen-reader.py tree APP [SECONDS]   the tree of the application named APP, once
#                                         it is there (and waits up to SECONDS)
#   screen-reader.py events APP           "ready", then one line an event of APP's
#                                         objects, until standard input closes
import json
import sys
import threading
import time

import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# libatspi renamed its interface getters back and forth; both names work.
warnings.simplefilter("ignore", DeprecationWarning)

# Enough for any window of ours; a table that virtualises its rows ends here.
MAX_CHILDREN = 400


def names(states):
    return sorted(
        Atspi.StateType(s).value_nick
        for s in range(Atspi.StateType.LAST_DEFINED)
        if states.contains(Atspi.StateType(s))
    )


def text_of(accessible):
    text = accessible.get_text_iface()
    if text is None:
        return None
    return text.get_text(0, text.get_character_count())


def describe(accessible, depth=0):
    node = {
        "role": accessible.get_role_name(),
        "name": accessible.get_name() or "",
        "description": accessible.get_description() or "",
        "states": names(accessible.get_state_set()),
    }
    text = text_of(accessible)
    if text is not None:
        node["text"] = text
        iface = accessible.get_text_iface()
        node["caret"] = iface.get_caret_offset()
        if iface.get_n_selections() > 0:
            selection = iface.get_selection(0)
            node["selection"] = [selection.start_offset, selection.end_offset]
    component = accessible.get_component_iface()
    if component is not None:
        box = component.get_extents(Atspi.CoordType.SCREEN)
        node["extents"] = [box.x, box.y, box.width, box.height]
    value = accessible.get_value_iface()
    if value is not None:
        node["value"] = value.get_current_value()
    action = accessible.get_action_iface()
    if action is not None:
        node["actions"] = [action.get_action_name(i) for i in range(action.get_n_actions())]
    relations = {}
    for relation in accessible.get_relation_set() or []:
        targets = [relation.get_target(i).get_name() for i in range(relation.get_n_targets())]
        relations[relation.get_relation_type().value_nick] = targets
    if relations:
        node["relations"] = relations
    attributes = accessible.get_attributes()
    if attributes:
        node["attributes"] = dict(attributes)
    children = []
    for i in range(min(accessible.get_child_count(), MAX_CHILDREN)):
        child = accessible.get_child_at_index(i)
        if child is not None:
            children.append(describe(child, depth + 1))
    node["children"] = children
    return node


def find_application(name):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        if application is not None and application.get_name() == name:
            return application
    return None


def tree(name, seconds):
    deadline = time.monotonic() + seconds
    while True:
        application = find_application(name)
        if application is not None:
            try:
                print(json.dumps(describe(application)))
                return 0
            except GLib.Error as error:
                # The tree changed while it was read: read it again.
                if time.monotonic() > deadline:
                    print(error, file=sys.stderr)
                    return 1
        elif time.monotonic() > deadline:
            print("no application named %s on the accessibility bus" % name, file=sys.stderr)
            return 1
        time.sleep(0.1)


def events(name):
    loop = GLib.MainLoop()

    def heard(event):
        source = event.source
        try:
            application = source.get_application()
            if application is None or application.get_name() != name:
                return
            data = event.any_data
            if not isinstance(data, (str, int, float, bool)) and data is not None:
                data = data.get_name() if isinstance(data, Atspi.Accessible) else str(data)
            line = {
                "type": event.type,
                "detail1": event.detail1,
                "detail2": event.detail2,
                "data": data,
                "role": source.get_role_name(),
                "name": source.get_name() or "",
                "text": text_of(source),
            }
        except GLib.Error:
            return  # the object went away meanwhile
        print(json.dumps(line), flush=True)

    listener = Atspi.EventListener.new(heard)
    for kind in [
        "object:text-changed",
        "object:text-caret-moved",
        "object:property-change",
        "object:state-changed",
        "object:children-changed",
        "object:value-changed",
        "object:selection-changed",
        "object:active-descendant-changed",
        "window:activate",
        "window:create",
        "focus:",
    ]:
        listener.register(kind)

    def stop_at_end_of_input():
        sys.stdin.read()
        GLib.idle_add(loop.quit)

    threading.Thread(target=stop_at_end_of_input, daemon=True).start()
    def ready():
        print("ready", flush=True)
        return False

    # The program learns of the new listeners over the bus; give it that moment.
    GLib.timeout_add(300, ready)
    loop.run()
    return 0


def main(argv):
    if len(argv) >= 3 and argv[1] == "tree":
        return tree(argv[2], float(argv[3]) if len(argv) > 3 else 10)
    if len(argv) == 3 and argv[1] == "events":
        return events(argv[2])
    print(__doc__ or "usage: screen-reader.py tree|events APP", file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
