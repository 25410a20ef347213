"""cjpeg's output for one fixed small picture: the generators prove their typed tables
against the tables cjpeg writes."""
import os
import subprocess
import tempfile


def cjpeg_test_pattern(*options):
    """The JPEG bytes cjpeg writes, with the options given, for a 16 x 16 test pattern."""
    with tempfile.TemporaryDirectory() as work:
        ppm = os.path.join(work, "in.ppm")
        with open(ppm, "wb") as f:
            f.write(b"P6 16 16 255\n" + bytes((i * 37) % 256 for i in range(16 * 16 * 3)))
        return subprocess.run(["cjpeg", *options, ppm], check=True, capture_output=True).stdout
