// Tests of the rectangular value table: element addressing and resizing.
#include <gtest/gtest.h>

#include "ZUL_matrix.h"

TEST(MatrixTest, ElementsAreAddressedByRowAndColumn) {
	ZUL::matrix<double> m(2, 3, -1);
	EXPECT_EQ(m.rows(), 2u);
	EXPECT_EQ(m.cols(), 3u);
	for (unsigned int r = 0; r < 2; ++r)
		for (unsigned int c = 0; c < 3; ++c)
			m(r, c) = 10 * r + c;
	// row-wise storage must not mix up (0, 2) and (1, 0) of a non-square table
	EXPECT_EQ(m(0, 2), 2);
	EXPECT_EQ(m(1, 0), 10);
	EXPECT_EQ(m(1, 2), 12);
	EXPECT_TRUE(ZUL::matrix<int>().empty());
}

TEST(MatrixTest, ResizeKeepsTheOverlapAndFillsNewElements) {
	ZUL::matrix<int> m(2, 2);
	m(0, 0) = 1; m(0, 1) = 2; m(1, 0) = 3; m(1, 1) = 4;
	m.resize(3, 3, 7);
	EXPECT_EQ(m(0, 0), 1);
	EXPECT_EQ(m(0, 1), 2);
	EXPECT_EQ(m(1, 0), 3);
	EXPECT_EQ(m(1, 1), 4);
	EXPECT_EQ(m(0, 2), 7);
	EXPECT_EQ(m(2, 2), 7);
	m.resize(1, 2);
	EXPECT_EQ(m.rows(), 1u);
	EXPECT_EQ(m(0, 1), 2);
}
