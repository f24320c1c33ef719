#!/usr/bin/env bash
# Builds a small seed corpus for each fuzz target from scratch: real memory images, comment
# blocks, command words and comment lines, so that fuzzing starts from what the files hold.
#
#   fuzz/make_seed_corpus.sh DIR    writes DIR/<target>/<seed> for every fuzz target
set -euo pipefail

out=${1:?usage: make_seed_corpus.sh DIR}
rm -rf "$out"

# seed TARGET NAME BYTES...: one seed file made of the printf formats given.
seed() {
  local target=$1 name=$2
  shift 2
  mkdir -p "$out/$target"
  printf '%b' "$@" > "$out/$target/$name"
}

signature='\x0d\x91\xae\xa4\xa5\x70\xa6\xa8\xac\xae\xa5\x20\x87\x93'
reserved='\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'

# header PAYLOAD_LOW PAYLOAD_HIGH WIDTH KIND: the 35-byte memory image header.
header() {
  printf '%s' "$signature\\x$1\\x$2$reserved\\x$3\\x$4"
}

empty_word='\x00\x0c\x00\x00\x00\x00\x00\x48\x00\x00'
some_word='\x1b\x2c\x3d\x4e\x5f\x60\x71\x82\x93\xa4'
zero_word='\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00'
red='\x7f$000000FF'
blue='\x7f$00FF0000'

# Program files (kind 1): records, then in new style the comment tail.
program_seeds() {
  local target=$1
  seed "$target" empty "$(header 00 00 08 01)"
  seed "$target" one-old "$(header 0a 00 08 01)" "$empty_word"
  seed "$target" three-new "$(header 1e 00 08 01)" "$empty_word$some_word$zero_word" "first$red\r\n\r\nthird$blue\r\n"
  seed "$target" bare-line-ends "$(header 14 00 08 01)" "$some_word$some_word" "a\nb"
  seed "$target" remainder-starts-tail "$(header 19 00 08 01)" "$empty_word$empty_word" "abcdeFIRST\r\nSECOND"
  seed "$target" nul-in-tail "$(header 14 00 08 01)" "$empty_word$empty_word" "one\x00two\r\n"
  seed "$target" cut-records "$(header 28 00 08 01)" "$empty_word$empty_word$empty_word" "12345"
  seed "$target" reserved-and-width "$(header 0a 00 10 01)" "$some_word"
  seed "$target" data-kind "$(header 02 00 04 02)" '\x01\x02'
  seed "$target" cyrillic-p '\x0d\x91\xae\xa4\xa5\xe0\xa6\xa8\xac\xae\xa5\x20\x87\x93' '\x00\x00' "$reserved" '\x08\x01'
  seed "$target" short '\x0d\x91\xae\xa4\xa5\x70'
}

# Data files (kind 2): the counted bytes, maybe more after them.
data_seeds() {
  local target=$1
  seed "$target" empty "$(header 00 00 01 02)"
  seed "$target" five-at-16 "$(header 05 00 10 02)" '\x00\x7f\x80\xff\x12'
  seed "$target" width-zero "$(header 02 00 00 02)" 'ab'
  seed "$target" extra-bytes "$(header 02 00 01 02)" 'abcdef'
  seed "$target" cut "$(header 03 00 01 02)" 'ab'
  seed "$target" width-300 "$(header 04 00 2c 02)" '\x01\x02\x03\x04'
  seed "$target" program-kind "$(header 0a 00 08 01)" "$empty_word"
  seed "$target" kind-3 "$(header 00 00 08 03)"
}

program_seeds program_file_fuzz
data_seeds data_file_fuzz

# comment_block_fuzz: how many entries, a byte that picks where the block is cut, the block.
seed comment_block_fuzz crlf '\x02\x05' "first$red\r\nsecond\r\n"
seed comment_block_fuzz bare-lf '\x03\x01' 'a\nb\nc'
seed comment_block_fuzz bare-cr '\x04\x02' 'a\rb\r\r\n'
seed comment_block_fuzz nul '\x03\x03' 'one\r\ntwo\x00three\r\n'
seed comment_block_fuzz cyrillic '\x02\x09' '\xc0\xe1\xe2\x7f$0000FF00\r\n\r\n'
seed comment_block_fuzz empty-lines '\x04\x00' '\r\n\r\n\r\n'
seed comment_block_fuzz leading-lf '\x02\x01' '\nb\r\n'
seed comment_block_fuzz long-line '\x02\x07' "$(printf 'L%.0s' $(seq 1 5000))\r\nshort"

seed command_hex_fuzz empty-word '00-0C-00-00-00-00-00-48-00-00'
seed command_hex_fuzz lower-case '1b-2c-3d-4e-5f-60-71-82-93-a4'
seed command_hex_fuzz short 'FF-0'
seed command_hex_fuzz blanks '00 0C 00 00 00 00 00 48 00 00'

seed comment_colour_fuzz red "abc$red"
seed comment_colour_fuzz six-digits 'x\x7f$FF0000'
seed comment_colour_fuzz nine-digits 'x\x7f$12345678A'
seed comment_colour_fuzz decimal 'x\x7f -42'
seed comment_colour_fuzz two-marks 'x\x7f$00\x7f'
seed comment_colour_fuzz plain 'no colour'

seed exchange_text_fuzz hex-bytes '0A 1F 00\n12 34\n'
seed exchange_text_fuzz c-array 'const unsigned char data[] = { 0x0A, 0x1F };\n'
seed exchange_text_fuzz intel-hex ':020000000102FB\r\n:020002000304F5\r\n:00000001FF\r\n'
seed exchange_text_fuzz intel-hex-base ':020000020000FC\r\n:020000040000FA\r\n:0100000042BD\r\n:00000001FF\r\n'
seed exchange_text_fuzz words '00-0C-00-00-00-00-00-48-00-00\tstart\r\n1B-2C-3D-4E-5F-60-71-82-93-A4\tnext\r\n'
seed source_text_fuzz program '\x00'"$empty_word"'\x05\x01hello\x00\x00\x00\xff'"$some_word"'\x00\x00'
seed source_text_fuzz source '\x01.define load RamOp=read RamStart=Yes\n# a note\nstart: load RegAddrA=3 ; {red} first\n  JumpType=jump Constant=start\nnop ;  two\\x20\n.size 4\n'
seed source_text_fuzz expressions '\x01.equ N 4\n.equ Mask (1<<N)-1 # a note\n.define load(r) RegAddrB=r RamOp=read RamStart=Yes\n.define load2(r, s) load(r+s) RamEnd=Yes\nstart: load2(1, N-2) ; {green} first\n  Constant=N*3%7 JumpType=loadcnt\n.org 0x10\ntable: JumpType=jump Constant=start+Mask/15\n.align 4\n  JumpType=jump Constant=table\n'
seed source_text_fuzz includes '\x01.include "1.kms"\nnop\n.include "2.kms"\n\x00.equ Base 3\n.define at(x) Constant=x+Base\n\x00here: at(here) JumpType=jump ; {red} included\n'

# file_read_fuzz: one byte of choices (1 a comment file, 2 new style), the program file's
# length in two bytes (little-endian), the program file, then the comment file.
program_with_comments() {
  local name=$1 choices=$2 program=$3 comments=$4 size
  size=$(printf '%b' "$program" | wc -c)
  seed file_read_fuzz "$name" "\\x$choices" "$(printf '\\x%02x\\x%02x' $((size & 255)) $((size >> 8)))" "$program" "$comments"
}
program_with_comments old-with-rml 01 "$(header 1e 00 08 01)$empty_word$some_word$zero_word" "one$red\r\ntwo\r\nthree\r\nfour\r\n"
program_with_comments old-without-rml 00 "$(header 0a 00 08 01)$empty_word" ""
program_with_comments new-tail 02 "$(header 14 00 08 01)$empty_word$some_word"'a\r\nb\r\n' ""
program_with_comments new-with-rml 03 "$(header 0a 00 08 01)$some_word"'tail ignored\r\n' "from rml\r\n"
program_with_comments rml-with-nul 01 "$(header 14 00 08 01)$empty_word$empty_word" 'x\x00y\r\n'
program_with_comments data-image 00 "$(header 02 00 10 02)ab" ""
program_with_comments no-commands 02 "$(header 00 00 08 01)" ""
program_with_comments short-header 02 '\x0d\x91\xae' ""
# The last record ends in CR and the tail starts with LF: that LF ends a line of its own.
printf '%s' 'Aj0ADZGupKVwpqisrqUgh5MUAAAAAAAAAAAAAAAAAAAAAAAACAEASAAAGyw9Tv7//7ZfYHGCk6RhDQpiDQo=' | base64 -d \
  > "$out/file_read_fuzz/record-ends-in-cr"
