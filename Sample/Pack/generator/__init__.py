"""Draws, synthesises and copies the sample game's resource pack. See Sample/README.md."""
