// fmt's own <fmt/format.h>, and the one instance of its formatting engine that every unit shares.
// Each unit that formats through fmt (spdlog's loggers included) would otherwise compile its own
// copy of detail::vformat_to<char> and of the integer and floating-point writers it reaches, about
// 3 CPU-s per unit at -O2, although the shared fmt library exports that very instance. The build
// puts this folder ahead of the system's headers (cmake/KivoToolchain.cmake).
#pragma once
#include_next <fmt/format.h>

#if !defined(FMT_HEADER_ONLY) && FMT_VERSION >= 90000 && FMT_VERSION < 100000
FMT_BEGIN_NAMESPACE
namespace detail {
extern template FMT_API void vformat_to<char>(buffer<char>&, basic_string_view<char>,
                                               basic_format_args<buffer_context<char>>, locale_ref);
}  // namespace detail
FMT_END_NAMESPACE
#endif
