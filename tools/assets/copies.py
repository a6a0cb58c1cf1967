"""Files that the game reads as they are: everything under assets/data."""

from .jobs import Job


def copy_job(output, content):
    return Job(output, content, lambda target: target.write_bytes(content))


def jobs(sources):
    data = sources / "data"
    for path in sorted(data.rglob("*")):
        if path.is_file():
            yield copy_job(path.relative_to(data).as_posix(), path.read_bytes())
