/*
 * Checks an ELF file from the outside in, reading only its header and program header table, not
 * the contents of the segments. Each stage makes the next one possible: the header gives the table
 * offsets, and the table is read only once its bounds are known to fit.
 */
#include "SharedObjectCheck.h"

#include <cstring>
#include <fstream>
#include <vector>

#include <elf.h>

#include "ZUL_ArgString.h"
#include "ZUL_Exception.h"
#include "ZUL_FileStreams.h"
#include "ZUL_Path.h"

void checkSharedObject(const std::string & file) {
	const char * const FUNC_ID = "[checkSharedObject]";
	std::ifstream in;
	if (!ZUL::open_ifstream(in, ZUL::Path(file), std::ios_base::binary))
		throw ZUL::Exception(ZUL::ArgString("Cannot read FMU binary '%1'.").arg(file), FUNC_ID);
	in.seekg(0, std::ios_base::end);
	const unsigned long long size = (unsigned long long)in.tellg();
	in.seekg(0);
	const ZUL::Exception damaged(ZUL::ArgString("FMU binary '%1' is no complete shared library (cut short or damaged).")
								 .arg(file), FUNC_ID);

	Elf64_Ehdr header;
	if (size < sizeof(header) || !in.read(reinterpret_cast<char *>(&header), sizeof(header)))
		throw damaged;
	// The fields are used as read, without swapping bytes, so the file must have the byte order of
	// this build.
	const unsigned char byteOrder = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
	if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64
		|| header.e_ident[EI_DATA] != byteOrder || header.e_type != ET_DYN)
		throw damaged;
	// all sizes in 64 bits: no sum of these 16- and 64-bit fields can wrap around
	auto within = [size](unsigned long long offset, unsigned long long count, unsigned long long entrySize) {
		// Testing the offset first keeps the subtraction from wrapping. With size 1000, offset 900
		// and 2 entries of 56 bytes, 112 exceeds the remaining 100 and the range is refused.
		return offset <= size && count*entrySize <= size - offset;
	};
	if (header.e_phentsize != sizeof(Elf64_Phdr) || !within(header.e_phoff, header.e_phnum, header.e_phentsize)
		|| (header.e_shnum != 0 && !within(header.e_shoff, header.e_shnum, header.e_shentsize)))
		throw damaged;
	std::vector<Elf64_Phdr> segments(header.e_phnum);
	in.seekg((std::streamoff)header.e_phoff);
	if (!in.read(reinterpret_cast<char *>(segments.data()), (std::streamsize)(segments.size()*sizeof(Elf64_Phdr))))
		throw damaged;
	// Only the size in the file counts; a segment may be larger in memory, where the rest is
	// filled with zeros.
	for (const Elf64_Phdr & p : segments)
		if (p.p_type == PT_LOAD && !within(p.p_offset, 1, p.p_filesz))
			throw damaged;
}
