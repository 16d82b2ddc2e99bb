package main

import (
	"context"
	"errors"
	"fmt"
	"io"
	"net"
	"os"
	"path"
	"strings"
	"sync"
	"time"

	smb2 "github.com/hirochachacha/go-smb2"
	"github.com/rclone/rclone/backend/smb"
	"github.com/rclone/rclone/fs"
	"github.com/rclone/rclone/fs/accounting"
	"github.com/rclone/rclone/fs/config/configstruct"
	"github.com/rclone/rclone/fs/config/obscure"
	"github.com/rclone/rclone/fs/fshttp"
	"github.com/rclone/rclone/fs/rc"
	"github.com/rclone/rclone/lib/bucket"
)

func init() {
	rc.Add(rc.Call{
		Path:  "brimstow/upload",
		Fn:    uploadFile,
		Title: "Upload a file to an SMB share under a new name",
		Help: `Writes the local file "local" to "temporary" on the share of "fs" and renames it to
"remote", which must be beside it, without ever replacing a file: a taken name fails the rename
with "file already exists". The name holds the file only whole; a failure leaves no temporary
where the share still answers. The file keeps its local modification time.`,
	})
}

// The largest buffer of a file's bytes: the largest write a server grants.
const largestWrite = 8 << 20

func bufferFor(size int64) int {
	if size < 1 {
		return 1
	}
	if size > largestWrite {
		return largestWrite
	}
	return int(size)
}

// How long the clean-up of a failed upload may take: it runs after the call's own context may
// have been cancelled.
const cleanupLimit = 10 * time.Second

// uploadFile costs the share one create, one write per chunk, one close, the three operations of
// setting the time and the three of the rename. The library's copy and move make every one of
// them too, each with looks at the folder, the file and the connection around it that this call
// has no need of: a name is new (the temporary) or taken only by a rename that refuses it.
func uploadFile(ctx context.Context, in rc.Params) (out rc.Params, err error) {
	target, err := shareOf(in)
	if err != nil {
		return nil, err
	}
	remote, err := relativePath(in, "remote")
	if err != nil {
		return nil, err
	}
	temporary, err := relativePath(in, "temporary")
	if err != nil {
		return nil, err
	}
	if path.Dir(temporary) != path.Dir(remote) || temporary == remote {
		return nil, rc.NewErrParamInvalid(errors.New("temporary must be another name in the folder of remote"))
	}
	local, err := in.GetString("local")
	if err != nil {
		return nil, err
	}
	// The local file is the caller's input: one it cannot read is refused as such.
	file, err := os.Open(local)
	if err != nil {
		return nil, rc.NewErrParamInvalid(err)
	}
	info, err := file.Stat()
	if err != nil {
		_ = file.Close()
		return nil, rc.NewErrParamInvalid(err)
	}
	if !info.Mode().IsRegular() {
		_ = file.Close()
		return nil, rc.NewErrParamInvalid(fmt.Errorf("%s is not a file", local))
	}
	transfer := accounting.Stats(ctx).NewTransferRemoteSize(remote, info.Size())
	defer func() { transfer.Done(ctx, err) }()
	account := transfer.Account(ctx, file)
	defer func() { _ = account.Close() }()

	connection, err := connections.get(ctx, target)
	if err != nil {
		return nil, err
	}
	defer func() { connections.put(connection, err) }()
	temporaryName := target.sambaPath(temporary)
	makeFolder := func(share *smb2.Share) error { return makeFolders(share, target, path.Dir(remote)) }
	written, err := writeNew(connection.share.WithContext(ctx), temporaryName, account, info.Size(), makeFolder)
	// A kept connection the server has closed since fails at its first request: a new one
	// takes its place, once.
	if written < 0 && connection.reused && isBroken(err) {
		connection.close()
		if connection, err = dial(ctx, target); err != nil {
			return nil, err
		}
		written, err = writeNew(connection.share.WithContext(ctx), temporaryName, account, info.Size(), makeFolder)
	}
	share := connection.share.WithContext(ctx)
	if err == nil && written != info.Size() {
		err = fmt.Errorf("the share took %d bytes of %s's %d", written, remote, info.Size())
	}
	if err == nil {
		err = share.Chtimes(temporaryName, info.ModTime(), info.ModTime())
	}
	if err == nil {
		err = share.Rename(temporaryName, target.sambaPath(remote))
	}
	if err != nil && written >= 0 {
		removeQuietly(connection, temporaryName, err)
	}
	if err != nil {
		return nil, err
	}
	return rc.Params{}, nil
}

// writeNew creates the file, which must not be there, and writes it from the reader through that
// one handle: the bytes the share took, or -1 when nothing was created. A folder that is not there
// is made once.
//
// The buffer is the file's size, up to the largest write: the SMB client's own copy takes a
// buffer of its largest write for every file, megabytes of garbage for each small one.
func writeNew(share *smb2.Share, name string, from io.Reader, size int64, makeFolder func(*smb2.Share) error) (int64, error) {
	created, err := share.OpenFile(name, os.O_WRONLY|os.O_CREATE|os.O_EXCL, 0o644)
	if errors.Is(err, os.ErrNotExist) {
		if err = makeFolder(share); err != nil {
			return -1, fmt.Errorf("failed to make the folder of %s: %w", name, err)
		}
		created, err = share.OpenFile(name, os.O_WRONLY|os.O_CREATE|os.O_EXCL, 0o644)
	}
	if err != nil {
		return -1, err
	}
	written, err := io.CopyBuffer(struct{ io.Writer }{created}, struct{ io.Reader }{from}, make([]byte, bufferFor(size)))
	if closeErr := created.Close(); err == nil {
		err = closeErr
	}
	if written < 0 {
		written = 0
	}
	return written, err
}

// makeFolders makes the folders of a path below the fs's folder that are not there. The fs's
// folder itself is never made: an upload into a folder that was moved away fails rather than
// making it again under its old name.
func makeFolders(share *smb2.Share, target smbTarget, folder string) error {
	if folder == "." {
		return nil
	}
	made := ""
	for _, part := range strings.Split(folder, "/") {
		made = path.Join(made, part)
		if err := share.Mkdir(target.sambaPath(made), 0o755); err != nil && !errors.Is(err, os.ErrExist) {
			return err
		}
	}
	return nil
}

// removeQuietly deletes the temporary of a failed upload, within cleanupLimit even when the
// upload's context was cancelled. A broken connection cannot, and an upload cut off (stopped
// because the share no longer answered) may find its own handle still open on the server: the
// stale sweep takes what stays.
func removeQuietly(connection *smbConnection, name string, cause error) {
	if isBroken(cause) {
		return
	}
	ctx, cancel := context.WithTimeout(context.Background(), cleanupLimit)
	defer cancel()
	if err := connection.share.WithContext(ctx).Remove(name); err != nil {
		fs.Debugf(nil, "Cannot remove the temporary of a failed upload: %v", err)
	}
}

// isBroken tells a failure of the connection itself from the server's answer to a request.
func isBroken(err error) bool {
	var transport *smb2.TransportError
	return errors.As(err, &transport)
}

// isCutOff tells a request cut off while it waited (the upload stopped), after which the
// connection may still owe an answer.
func isCutOff(err error) bool {
	var cut *smb2.ContextError
	return errors.As(err, &cut) || errors.Is(err, context.Canceled) || errors.Is(err, context.DeadlineExceeded)
}

// smbTarget is a share and a folder in it, as a connection string names them.
type smbTarget struct {
	opt   smb.Options
	share string
	root  string // the folder below the share, "" at its top
}

// The server, account and share a connection serves.
func (t smbTarget) key() string {
	return strings.Join([]string{t.opt.Host, t.opt.Port, t.opt.User, t.opt.Pass, t.opt.Domain, t.share}, "\x00")
}

// sambaPath is the share's name of a path below the fs's folder, encoded as the library's SMB
// back end encodes it.
func (t smbTarget) sambaPath(relative string) string {
	return strings.ReplaceAll(t.opt.Enc.FromStandardPath(path.Join(t.root, relative)), "/", "\\")
}

// shareOf reads "fs", which must be a connection string of an SMB share with the library's
// option defaults.
func shareOf(in rc.Params) (smbTarget, error) {
	text, err := in.GetString("fs")
	if err != nil {
		return smbTarget{}, err
	}
	info, _, fsPath, config, err := fs.ConfigFs(text)
	if err != nil {
		return smbTarget{}, err
	}
	if info.Name != "smb" {
		return smbTarget{}, rc.NewErrParamInvalid(errors.New("fs must be an SMB share"))
	}
	var target smbTarget
	if err := configstruct.Set(config, &target.opt); err != nil {
		return smbTarget{}, err
	}
	target.share, target.root = bucket.Split(strings.Trim(fsPath, "/"))
	if target.share == "" {
		return smbTarget{}, rc.NewErrParamInvalid(errors.New("fs must name a share"))
	}
	return target, nil
}

// relativePath reads a clean path below the fs's folder.
func relativePath(in rc.Params, key string) (string, error) {
	value, err := in.GetString(key)
	if err != nil {
		return "", err
	}
	if value == "" || path.Clean(value) != value || path.IsAbs(value) || value == ".." ||
		strings.HasPrefix(value, "../") {
		return "", rc.NewErrParamInvalid(fmt.Errorf("%s must be a clean path below the fs's folder", key))
	}
	return value, nil
}

// smbConnection is one signed-in session with its share mounted.
type smbConnection struct {
	key     string
	conn    net.Conn
	session *smb2.Session
	share   *smb2.Share
	// Kept from an earlier upload.
	reused      bool
	idleTimeout fs.Duration
}

func (c *smbConnection) close() {
	_ = c.share.Umount()
	_ = c.session.Logoff()
	_ = c.conn.Close()
}

// smbConnections keeps the connections of the uploads, as the library's back end keeps its own:
// each goes back after its upload and all of one share are closed when none has come back for
// the share's idle timeout. A connection is not asked whether it still works when it goes back or
// is taken (the back end's look costs two operations on the share each time): an upload whose
// kept connection fails at its first request takes a new one.
type smbConnections struct {
	mu     sync.Mutex
	idle   map[string][]*smbConnection
	drains map[string]*time.Timer
}

var connections = smbConnections{idle: map[string][]*smbConnection{}, drains: map[string]*time.Timer{}}

func (p *smbConnections) get(ctx context.Context, target smbTarget) (*smbConnection, error) {
	accounting.LimitTPS(ctx)
	key := target.key()
	p.mu.Lock()
	if idle := p.idle[key]; len(idle) > 0 {
		c := idle[len(idle)-1]
		p.idle[key] = idle[:len(idle)-1]
		p.mu.Unlock()
		c.reused = true
		return c, nil
	}
	p.mu.Unlock()
	return dial(ctx, target)
}

// put keeps the connection for the next upload unless its upload failed on it; nil is a
// connection that could not be made.
func (p *smbConnections) put(c *smbConnection, failure error) {
	if c == nil {
		return
	}
	if isBroken(failure) || isCutOff(failure) {
		c.close()
		return
	}
	timeout := time.Duration(c.idleTimeout)
	p.mu.Lock()
	defer p.mu.Unlock()
	p.idle[c.key] = append(p.idle[c.key], c)
	if timeout <= 0 {
		return
	}
	if timer := p.drains[c.key]; timer != nil {
		timer.Reset(timeout)
		return
	}
	key := c.key
	p.drains[key] = time.AfterFunc(timeout, func() { p.drain(key) })
}

func (p *smbConnections) drain(key string) {
	p.mu.Lock()
	idle := p.idle[key]
	delete(p.idle, key)
	delete(p.drains, key)
	p.mu.Unlock()
	for _, c := range idle {
		c.close()
	}
}

// dial signs in to the server and mounts the share, as the library's back end does, with its
// dialer (the configured timeouts and bind address). The session outlives the call's context.
func dial(ctx context.Context, target smbTarget) (*smbConnection, error) {
	pass := ""
	if target.opt.Pass != "" {
		revealed, err := obscure.Reveal(target.opt.Pass)
		if err != nil {
			return nil, fmt.Errorf("couldn't connect SMB: the password cannot be read: %w", err)
		}
		pass = revealed
	}
	conn, err := fshttp.NewDialer(ctx).Dial("tcp", net.JoinHostPort(target.opt.Host, target.opt.Port))
	if err != nil {
		return nil, fmt.Errorf("couldn't connect SMB: %w", err)
	}
	dialer := &smb2.Dialer{Initiator: &smb2.NTLMInitiator{User: target.opt.User, Password: pass, Domain: target.opt.Domain}}
	session, err := dialer.DialContext(context.Background(), conn)
	if err != nil {
		_ = conn.Close()
		return nil, fmt.Errorf("couldn't connect SMB: %w", err)
	}
	share, err := session.Mount(target.share)
	if err != nil {
		_ = session.Logoff()
		_ = conn.Close()
		return nil, fmt.Errorf("couldn't initialize SMB: %w", err)
	}
	return &smbConnection{key: target.key(), conn: conn, session: session, share: share,
		idleTimeout: target.opt.IdleTimeout}, nil
}
