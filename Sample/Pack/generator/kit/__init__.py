"""What every subject works with: the palette, shapes, the canvas and the file formats."""
