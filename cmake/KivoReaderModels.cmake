# The reader models the application is built with, in the order start-up registers them, and so
# lists their data managers, file types and drivers. A model is the folders named after it
# (docs/architecture.md, "A new reader model"): the CMakeLists of src/data/protocol/, src/data/assay/
# and src/readout/ take its folder there, the frame links its readout target and registers it, and
# the layer check (tests/layers/check_layers.py, which reads this line) gives its folders their
# layers. A new model adds its name here once.
set(KIVO_READER_MODELS pelquin zorvane miravex)
