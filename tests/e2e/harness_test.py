#!/usr/bin/python3
"""The harness's looks over a stand-in accessibility tree: a call that fails
is made again, one that keeps failing fails the case with its reason, only
an object that is gone reads as nothing there, and a look at a program
under test whose process has ended fails the case, naming how it ended."""
import subprocess
import types
import unittest

import harness

harness.SLOWDOWN = 0.01
# What the looks ask of the bus's states; the tree here holds its own.
harness.pyatspi = types.SimpleNamespace(STATE_SHOWING="showing", STATE_CHECKED="checked", STATE_DEFUNCT="defunct")

TIMEOUT = "atspi_error: Timeout was reached (1)"
GONE = "atspi_error: No such object path '/org/a11y/atspi/accessible/7' (1)"
# As libatspi answers once the program left the bus: before it has heard of
# that, and after.
NO_OWNER = "atspi_error: The name :1.5 was not provided by any .service files (1)"
NO_PROGRAM = "atspi_error: The application no longer exists (0)"

PID = 4242


def application(bus_name=":1.5"):
    """What libatspi keeps of a program an object belongs to."""
    return types.SimpleNamespace(bus_name=bus_name)


class Node:
    """An accessible object. failures: how often each call (role, name,
    childCount, child, state, pid) times out before it answers; gone: the
    calls that answer as for an object the program no longer has; raises:
    calls that fail with that text every time; app: its program as libatspi
    keeps it (None once it forgot the program); defunct: its states say so
    and its child count is -1, as libatspi tells a gone object."""

    def __init__(self, role, name="", children=(), failures=None, gone=(), raises=None, app=None, defunct=False,
                 pid=None):
        self.role, self._name, self.children = role, name, list(children)
        self.failures, self.gone, self.raises = dict(failures or {}), set(gone), dict(raises or {})
        self.app = app if app is not None else application()
        self.defunct, self.pid = defunct, pid

    def _answer(self, call, value):
        if call in self.raises:
            raise RuntimeError(self.raises[call])
        if call in self.gone:
            raise RuntimeError(GONE)
        if self.failures.get(call, 0) > 0:
            self.failures[call] -= 1
            raise RuntimeError(TIMEOUT)
        return value

    def getRoleName(self):
        return self._answer("role", self.role)

    @property
    def name(self):
        return self._answer("name", self._name)

    @property
    def childCount(self):
        return self._answer("childCount", -1 if self.defunct else len(self.children))

    def getChildAtIndex(self, index):
        return self._answer("child", self.children[index])

    def getState(self):
        held = {"defunct"} if self.defunct else {"showing"}
        return self._answer("state", types.SimpleNamespace(contains=lambda state: state in held))

    def get_process_id(self):
        return self._answer("pid", self.pid)


def nodes_of(root):
    """root and every node below it, asking none of them."""
    return [root] + [node for child in root.children for node in nodes_of(child)]


def forget(*nodes):
    """As libatspi does with every object of a program that left the bus."""
    for node in nodes:
        node.app = None


class Process:
    """A program's process: running until it ends with status, or, with
    ends_in_wait, once a wait for it begins."""

    def __init__(self, status=None, ends_in_wait=None):
        self.pid, self.status, self.ends_in_wait = PID, status, ends_in_wait
        self.popen = self

    def running(self):
        return self.status is None

    def poll(self):
        return self.status

    def wait(self, timeout):
        if self.status is None and self.ends_in_wait is not None:
            self.status = self.ends_in_wait
        if self.status is None:
            raise subprocess.TimeoutExpired("quenrow", timeout)
        return self.status

    def stop(self):
        pass


def app_over():
    return harness.App(None, types.SimpleNamespace(pid=1))


class LooksTest(unittest.TestCase):
    CALLS = ("role", "name", "childCount", "child", "state")

    def tree(self, failures=None, gone=(), raises=None):
        box = Node("check box", "Messages", failures=failures, gone=gone, raises=raises)
        panel = Node("panel", children=[box], failures=failures, gone=gone, raises=raises)
        return Node("frame", "Quenrow (iOS)", [panel], failures=failures, gone=gone, raises=raises), box

    def program_under_test(self, process):
        """quenrow's App over process, found on the bus past a program that
        went away meanwhile, as a case finds it; its root."""
        root = Node("application", "quenrow", pid=process.pid)
        gone = Node("application", "another", raises={"pid": "atspi_error: Process is defunct (1)"}, app=application(":1.9"))
        app = harness.App(types.SimpleNamespace(applications=lambda: [gone, root]), process)
        self.addCleanup(app.stop)
        self.assertIs(app.accessible(), root)
        return app, root

    def test_a_call_that_fails_is_made_again(self):
        for call in self.CALLS:
            with self.subTest(call):
                root, box = self.tree({call: harness.ASK_TRIES - 1})
                self.assertIs(app_over().find(root, "check box", "Messages", timeout=1), box)
                root, _ = self.tree({call: harness.ASK_TRIES - 1})
                self.assertEqual([harness.role_of(node) for node in harness.walk(root)],
                                 ["frame", "panel", "check box"])

    def test_a_call_that_keeps_failing_fails_the_look_with_its_reason(self):
        for call in self.CALLS:
            with self.subTest(call):
                root, _ = self.tree({call: harness.ASK_TRIES})
                # Neither "nothing there" nor a wait that runs out.
                with self.assertRaises(harness.Unanswered) as failure:
                    app_over().find(root, "check box", "Messages", timeout=5)
                self.assertIn("Timeout was reached", str(failure.exception))
                self.assertIn("after %d tries" % harness.ASK_TRIES, str(failure.exception))

    def test_only_a_gone_object_reads_as_nothing_there(self):
        # Its program runs: the program removed it.
        self.program_under_test(Process())
        for call in self.CALLS:
            with self.subTest(call):
                root, _ = self.tree(gone={call})
                with self.assertRaises(harness.TimedOut):
                    app_over().find(root, "check box", "Messages", timeout=0.5)
        gone = Node("panel", children=[Node("check box", "Messages")], gone={"childCount", "state", "role"})
        root = Node("frame", children=[Node("label", "Kept"), gone])
        self.assertEqual([harness.role_of(node) for node in harness.walk(root, showing_only=False)],
                         ["frame", "label", None])
        self.assertFalse(harness.is_showing(gone))
        # libatspi tells one without an error: its states say defunct, its
        # child count is -1.
        defunct = Node("panel", children=[Node("check box", "Messages")], defunct=True)
        self.assertFalse(harness.is_showing(defunct))
        self.assertEqual(list(harness.walk(defunct, showing_only=False)), [defunct])

    def test_a_look_at_a_program_that_ended_fails_the_case(self):
        def no_owner(nodes):
            for node in nodes:
                node.raises = dict.fromkeys(self.CALLS, NO_OWNER)

        def forgotten(nodes):
            for node in nodes:
                node.raises = dict.fromkeys(self.CALLS, NO_PROGRAM)
            forget(*nodes)

        def defunct(nodes):
            for node in nodes:
                node.defunct = True
            forget(*nodes)

        for how, status, told in ((no_owner, -11, "killed by SIGSEGV"), (forgotten, 3, "exit status 3"),
                                  (defunct, 0, "exit status 0")):
            with self.subTest(how.__name__):
                process = Process()
                app, app_root = self.program_under_test(process)
                root, box = self.tree()
                app_root.children = [root]
                process.status = status
                how(nodes_of(app_root))
                # Checks that the box is not there or no longer shows, and
                # looks for it.
                looks = (lambda: harness.wait_until(
                             lambda: not any(harness.role_of(node) == "check box" for node in harness.walk(root)),
                             1, "no check box"),
                         lambda: harness.wait_until(lambda: not harness.is_showing(box), 1, "the box hidden"),
                         lambda: app.find(root, "check box", "Messages", timeout=1),
                         app.frames)
                for look in looks:
                    with self.assertRaises(harness.ProgramGone) as failure:
                        look()
                    self.assertIn("quenrow (process %d) is gone, %s" % (PID, told), str(failure.exception))
                app.stop()

    def test_a_program_that_left_the_bus_is_given_time_to_end(self):
        for ends, failure, told in ((0, harness.ProgramGone, "is gone, exit status 0"),
                                    (None, harness.Unanswered, "left the accessibility bus but still runs")):
            with self.subTest(told):
                app, app_root = self.program_under_test(Process(ends_in_wait=ends))
                root, _ = self.tree(raises=dict.fromkeys(self.CALLS, NO_PROGRAM))
                forget(app_root, *nodes_of(root))
                with self.assertRaises(failure) as raised:
                    harness.role_of(root)
                self.assertIn(told, str(raised.exception))
                app.stop()

    def test_other_programs_going_away_stay_harmless(self):
        # Found past one gone meanwhile (program_under_test); quenrow runs.
        self.program_under_test(Process())
        other, _ = self.tree(raises=dict.fromkeys(self.CALLS, NO_PROGRAM))
        for node in nodes_of(other):
            node.app = application(":1.9")
        self.assertIsNone(harness.role_of(other))
        self.assertEqual(list(harness.walk(other)), [other])
        # One libatspi forgot, while quenrow is still on the bus.
        forgotten, _ = self.tree(raises=dict.fromkeys(self.CALLS, NO_PROGRAM))
        forget(*nodes_of(forgotten))
        self.assertIsNone(harness.role_of(forgotten))
        self.assertEqual(harness.name_of(forgotten), "")


if __name__ == "__main__":
    unittest.main()
