package main

import (
	"context"
	"encoding/base64"
	"errors"
	"io"

	"github.com/rclone/rclone/fs"
	"github.com/rclone/rclone/fs/rc"
)

// The largest range one brimstow/read returns: the reply holds it whole, base64 encoded.
const readLimit = 32 << 20

func init() {
	rc.Add(rc.Call{
		Path:  "brimstow/read",
		Fn:    readRange,
		Title: "Read part of a file",
		Help: `Reads count bytes of remote from offset, returned as base64 in "data" (shorter at the
end of the file). Takes fs, remote, offset and count.`,
	})
}

// readRange answers {"data": base64} with the bytes from offset, fewer at the end of the file; a
// count of 0 or less answers an empty object.
func readRange(ctx context.Context, in rc.Params) (rc.Params, error) {
	f, remote, err := rc.GetFsAndRemote(ctx, in)
	if err != nil {
		return nil, err
	}
	offset, err := in.GetInt64("offset")
	if err != nil {
		return nil, err
	}
	count, err := in.GetInt64("count")
	if err != nil {
		return nil, err
	}
	if offset < 0 {
		return nil, rc.NewErrParamInvalid(errors.New("offset must not be negative"))
	}
	if count > readLimit {
		return nil, rc.NewErrParamInvalid(errors.New("count must be at most 33554432"))
	}
	if count <= 0 {
		return rc.Params{}, nil
	}
	object, err := f.NewObject(ctx, remote)
	if err != nil {
		return nil, err
	}
	// One buffer of the whole range, so that the back end reads it in as few requests as it can
	// (an SMB read is one round trip for each Read call); never more than the file still holds.
	if size := object.Size(); size >= 0 && offset+count > size {
		count = size - offset
		if count <= 0 {
			return rc.Params{"data": ""}, nil
		}
	}
	stream, err := object.Open(ctx, &fs.RangeOption{Start: offset, End: offset + count - 1})
	if err != nil {
		return nil, err
	}
	data := make([]byte, count)
	n, err := io.ReadFull(stream, data)
	if err == io.ErrUnexpectedEOF || err == io.EOF {
		err = nil
	}
	closeErr := stream.Close()
	if err != nil {
		return nil, err
	}
	if closeErr != nil {
		return nil, closeErr
	}
	return rc.Params{"data": base64.StdEncoding.EncodeToString(data[:n])}, nil
}
