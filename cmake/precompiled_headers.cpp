// An empty unit: the precompiled headers of Busplan.cmake are made with its flags, which are
// those of the units that use them.
