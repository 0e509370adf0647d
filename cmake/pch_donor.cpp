// The precompiled header of the project is built with this empty unit (cmake/KivoPrecompiledHeaders.cmake).
