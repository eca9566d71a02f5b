"""One module for each subject of the pack.

A module has a function build(pack). When it reads files, it lists their folders (below Sample/Pack) in INPUTS.
"""
