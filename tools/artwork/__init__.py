"""Drawing modules for the play-money artwork; tools/make_artwork.py runs them."""
