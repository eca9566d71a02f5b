"""Packs pictures into sprite sheets."""

from PIL import Image

GAP = 2
USUAL_WIDTH = 512


def arrange(pictures):
    """The sheet that holds the named pictures, and each one's rectangle in it."""
    width = max(USUAL_WIDTH, *(picture.width + 2 * GAP for picture in pictures.values()))
    places, x, y, row_height = {}, GAP, GAP, 0
    for name, picture in sorted(pictures.items(), key=lambda entry: -entry[1].height):
        if x + picture.width + GAP > width:
            x, y, row_height = GAP, y + row_height + GAP, 0
        places[name] = {"x": x, "y": y, "width": picture.width, "height": picture.height}
        x += picture.width + GAP
        row_height = max(row_height, picture.height)

    sheet = Image.new(
        "RGBA", (max(place["x"] + place["width"] for place in places.values()) + GAP, y + row_height + GAP)
    )
    for name, place in places.items():
        sheet.paste(pictures[name], (place["x"], place["y"]))
    return sheet, places
