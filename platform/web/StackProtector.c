// Debian's wasm32 compiler runtime refers to these and this wasi-libc does not define them.
unsigned long __stack_chk_guard = 0x5a17c0deul;
void __stack_chk_fail(void) {
  __builtin_trap();
}
