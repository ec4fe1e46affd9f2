"""The parts of tools/update.py: each makes some of what is made, in the
update's own folder, and names every problem it meets instead of stopping."""
