#!/usr/bin/python3
"""Prints how many tests passed and failed, from CTest's JUnit reports."""

import sys
from xml.etree import ElementTree


def main():
    cases = [case for report in sys.argv[1:] for case in ElementTree.parse(report).iter("testcase")]
    passed = [case.get("status") == "run" for case in cases]  # One that was skipped has not passed.
    print(f"{passed.count(True)} passed, {passed.count(False)} failed")
    return 0 if passed and all(passed) else 1


if __name__ == "__main__":
    sys.exit(main())
