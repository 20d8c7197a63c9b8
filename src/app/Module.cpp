// app module
