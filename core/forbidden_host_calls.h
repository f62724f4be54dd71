// SPDX-License-Identifier: GPL-3.0-or-later
// The host's services that a routine of the game must never call: the emulated PC
// gives the game its files, its console, its clock and its way back to DOS, and
// TickCounter is its only chance. Each name below becomes a function-like macro
// whose expansion is an undeclared name saying what to use instead, so a call
// (plain or std::-qualified) fails to compile with that name in the message.
//
// Every .cpp of the game's own units includes this header as its last #include,
// after the standard headers, which are left untouched; the layering test checks
// it. No header includes it. Memory allocation is left alone: it is invisible to
// the player and the standard containers do it anyway.
#pragma once

// Files: DOS file control blocks through platform::Pc.
#define fopen(...) fopen_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define freopen(...) freopen_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define fclose(...) fclose_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define fread(...) fread_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define fwrite(...) fwrite_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define fgets(...) fgets_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define fputs(...) fputs_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define fseek(...) fseek_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define ftell(...) ftell_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define fflush(...) fflush_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define rename(...) rename_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc
#define tmpfile(...) tmpfile_is_not_for_the_game_use_the_dos_file_calls_of_platform_pc

// Console: the BIOS and DOS character calls through platform::Pc.
#define printf(...) printf_is_not_for_the_game_write_through_the_console_calls_of_platform_pc
#define fprintf(...) fprintf_is_not_for_the_game_write_through_the_console_calls_of_platform_pc
#define vprintf(...) vprintf_is_not_for_the_game_write_through_the_console_calls_of_platform_pc
#define vfprintf(...) vfprintf_is_not_for_the_game_write_through_the_console_calls_of_platform_pc
#define puts(...) puts_is_not_for_the_game_write_through_the_console_calls_of_platform_pc
#define putchar(...) putchar_is_not_for_the_game_write_through_the_console_calls_of_platform_pc
#define perror(...) perror_is_not_for_the_game_write_through_the_console_calls_of_platform_pc
#define getchar(...) getchar_is_not_for_the_game_read_keys_through_input_or_platform_pc
#define scanf(...) scanf_is_not_for_the_game_read_keys_through_input_or_platform_pc

// Environment: the game reads no variables and runs no other program.
#define getenv(...) getenv_is_not_for_the_game_it_reads_no_environment
#define setenv(...) setenv_is_not_for_the_game_it_reads_no_environment
#define unsetenv(...) unsetenv_is_not_for_the_game_it_reads_no_environment
#define putenv(...) putenv_is_not_for_the_game_it_reads_no_environment
#define system(...) system_is_not_for_the_game_it_runs_no_other_program
#define popen(...) popen_is_not_for_the_game_it_runs_no_other_program

// Leaving: every way out unwinds by the quit path to the exit step of RunGame.
#define exit(...) exit_is_not_for_the_game_leave_by_the_quit_path
#define quick_exit(...) quick_exit_is_not_for_the_game_leave_by_the_quit_path
#define atexit(...) atexit_is_not_for_the_game_leave_by_the_quit_path
#define abort(...) abort_is_not_for_the_game_leave_by_the_quit_path

// Chance: TickCounter, advanced by the key waits, is the game's only chance.
#define rand(...) rand_is_not_for_the_game_chance_comes_from_tick_counter
#define srand(...) srand_is_not_for_the_game_chance_comes_from_tick_counter

// Time: the virtual clock of platform::Pc, counted in busy-wait turns.
#define time(...) time_is_not_for_the_game_use_the_virtual_clock_of_platform_pc
#define clock(...) clock_is_not_for_the_game_use_the_virtual_clock_of_platform_pc
#define clock_gettime(...) clock_gettime_is_not_for_the_game_use_the_virtual_clock_of_platform_pc
#define gettimeofday(...) gettimeofday_is_not_for_the_game_use_the_virtual_clock_of_platform_pc
#define localtime(...) localtime_is_not_for_the_game_use_the_virtual_clock_of_platform_pc
#define gmtime(...) gmtime_is_not_for_the_game_use_the_virtual_clock_of_platform_pc
#define sleep(...) sleep_is_not_for_the_game_wait_with_the_busy_waits_of_platform_pc
#define usleep(...) usleep_is_not_for_the_game_wait_with_the_busy_waits_of_platform_pc
#define nanosleep(...) nanosleep_is_not_for_the_game_wait_with_the_busy_waits_of_platform_pc
