# The X server the scripts under bench/ and scripts/hot-code.sh run their programs on.
import os, subprocess, time


def start_xvfb(work):
    """Starts Xvfb on a display number of its own choosing; returns it and its name (":N")."""
    display_file = os.path.join(work, "display")
    with open(display_file, "w") as out:
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", "3", "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                                pass_fds=(3,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                preexec_fn=lambda: os.dup2(out.fileno(), 3))
    # Xvfb writes the number once it accepts clients.
    for _ in range(100):
        if os.path.getsize(display_file) > 0:
            break
        time.sleep(0.05)
    with open(display_file) as f:
        return xvfb, ":" + f.read().strip()
