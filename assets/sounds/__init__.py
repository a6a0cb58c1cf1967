"""The music and the sound effects, as code. sounds.csv lists them; studio.py records them."""
