#!/usr/bin/python3
"""The harness's looks over a stand-in accessibility tree: a call that fails
is made again, one that keeps failing fails the case with its reason, and
only an object that is gone reads as nothing there."""
import types
import unittest

import harness

harness.SLOWDOWN = 0.01
# What the looks ask of the bus's states; the tree here holds its own.
harness.pyatspi = types.SimpleNamespace(STATE_SHOWING="showing", STATE_CHECKED="checked")

TIMEOUT = "atspi_error: Timeout was reached (1)"
GONE = "atspi_error: No such object path '/org/a11y/atspi/accessible/7' (1)"


class Node:
    """An accessible object. failures: how often each call (role, name,
    childCount, child, state) times out before it answers; gone: the calls
    that answer as for an object the program no longer has."""

    def __init__(self, role, name="", children=(), failures=None, gone=()):
        self.role, self._name, self.children = role, name, list(children)
        self.failures, self.gone = dict(failures or {}), set(gone)

    def _answer(self, call, value):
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
        return self._answer("childCount", len(self.children))

    def getChildAtIndex(self, index):
        return self._answer("child", self.children[index])

    def getState(self):
        return self._answer("state", types.SimpleNamespace(contains=lambda state: state == "showing"))


def app_over():
    return harness.App(None, types.SimpleNamespace(pid=1))


class LooksTest(unittest.TestCase):
    CALLS = ("role", "name", "childCount", "child", "state")

    def tree(self, failures=None, gone=()):
        box = Node("check box", "Messages", failures=failures, gone=gone)
        return Node("frame", "Quenrow (iOS)", [Node("panel", children=[box], failures=failures, gone=gone)],
                    failures=failures, gone=gone), box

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


if __name__ == "__main__":
    unittest.main()
