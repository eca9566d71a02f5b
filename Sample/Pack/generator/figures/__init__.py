"""Drawings that several subjects share. A figure is drawn around the origin and faces right."""
