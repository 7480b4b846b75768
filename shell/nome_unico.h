#pragma once
// A file's own names in a unity build. The build compiles the .cpp files of one library in
// batches, several as one unit (CMake's UNITY_BUILD; KAVRO_UNITY, on by default). The anonymous
// namespaces of a batch's files are then one namespace: every court file's `registrado`, its
// helpers and its using-directives would meet those of the files before it. A file that keeps
// names to itself puts them in a namespace of its own inside the anonymous one:
//
//   namespace kavro::contabil {
//   namespace {
//   namespace KAVRO_UNICO {
//   ...
//   } // namespace KAVRO_UNICO
//   } // namespace
//   } // namespace kavro::contabil
//
// In a batch, CMake defines KAVRO_UNICO before each file to a name of that file alone (the
// target's UNITY_BUILD_UNIQUE_ID); in a file compiled on its own it is empty, and the inner
// namespace is one more anonymous one.
#ifndef KAVRO_UNICO
#define KAVRO_UNICO
#endif
